/*
 * Turns a small tree of decorations into scene objects and checks names, tags, placement, meshes
 * and materials. The tree is built once and instantiated twice, first as a copy and then as a
 * moved value, and both must give the same result.
 */
#include "hill/build/decoration_object.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "hill/mesh/mesh_generator.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Copied or moved, a decoration makes the same objects: a moved one hands over its meshes.
TEST(DecorationObject, BecomesSceneObjectsWithItsPlacementAndMeshes) {
    Engine engine;
    DecorationObject parent;
    parent.name = "FENCE PARENT";
    DecorationObject fence;
    fence.name = "FENCE2";
    fence.tag = "Fence";
    fence.mesh = MeshGenerator::CreateSimpleObject({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.2f, glm::vec4(1),
                                                   MeshGenerator::TextureType::TRANSPARENT);
    fence.localPosition = {0, 0.001f, 0};
    fence.localScale = {1, 1, -1};
    parent.children.push_back(fence);

    for (const bool moved : {false, true}) {
        GameObject* holder = GameObject::Create("INRUN_3D");
        // A fresh copy for each round, so that moving it away leaves parent whole. The copying
        // round uses parent itself and must not change it.
        DecorationObject handed = parent;
        GameObject* made = moved ? std::move(handed).Instantiate(holder) : parent.Instantiate(holder);
        EXPECT_EQ(made->Parent(), holder);
        // The parent has no mesh, so it becomes a plain grouping object without a renderer.
        EXPECT_EQ(made->GetComponent<MeshRenderer>(), nullptr);
        GameObject* child = made->FindChild("FENCE2");
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->Tag(), "Fence");
        EXPECT_EQ(child->transform.LocalPosition(), glm::vec3(0, 0.001f, 0));
        EXPECT_EQ(child->transform.LocalScale(), glm::vec3(1, 1, -1));
        MeshRenderer* renderer = child->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_TRUE(renderer->GetMesh());
        // Compared with the test's own fence, which neither round touches: parent took a copy of
        // it, and the move empties at most a copy of that.
        EXPECT_EQ(renderer->GetMesh()->Vertices(), fence.mesh.vertices) << moved;
        ASSERT_TRUE(renderer->GetMaterial());
        EXPECT_EQ(renderer->GetMaterial()->ShaderName(), "Unlit/Transparent") << moved;
    }
}

}  // namespace
