#include "engine/render/skinned_mesh_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A leg of two bones: the thigh at the origin, the calf 1 m below it. Vertex 0 belongs to the
// thigh, vertex 1 to the calf, vertex 2 half to each.
struct Leg {
    Engine engine;
    GameObject* body = GameObject::Create("Skoczek");
    GameObject* thigh = GameObject::Create("Thigh", body);
    GameObject* calf = GameObject::Create("Calf", thigh);
    SkinnedMeshRenderer* renderer = body->AddComponent<SkinnedMeshRenderer>();
    std::shared_ptr<Mesh> mesh = Mesh::Create();

    Leg() {
        calf->transform.SetLocalPosition({0.0f, -1.0f, 0.0f});
        mesh->SetVertices({{0.5f, -0.5f, 0.0f}, {0.5f, -1.5f, 0.0f}, {0.5f, -1.0f, 0.0f}});
        mesh->SetTriangles({0, 1, 2});
        mesh->SetBoneWeights(
            {{{0, 0, 0, 0}, {1, 0, 0, 0}}, {{1, 0, 0, 0}, {1, 0, 0, 0}}, {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}});
        mesh->SetBindPoses(
            {glm::inverse(thigh->transform.LocalToWorldMatrix()), glm::inverse(calf->transform.LocalToWorldMatrix())});
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({thigh, calf});
    }
    const std::vector<glm::vec3>& Drawn() const { return renderer->GetMesh()->Vertices(); }
};

TEST(SkinnedMeshRenderer, VerticesFollowTheirBonesByWeight) {
    Leg leg;
    leg.engine.RunFrame();
    ExpectNear(leg.Drawn()[1], {0.5f, -1.5f, 0.0f});

    // Bend the knee by 90 degrees about z: the calf's vertex swings, the thigh's stays.
    leg.calf->transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    leg.engine.RunFrame();
    ExpectNear(leg.Drawn()[0], {0.5f, -0.5f, 0.0f});
    // The calf's vertex, bound 0.5 m right of and 0.5 m below the knee, keeps that place in the
    // turned calf.
    ExpectNear(leg.Drawn()[1], leg.calf->transform.TransformPoint({0.5f, -0.5f, 0.0f}));
    EXPECT_GT(glm::distance(leg.Drawn()[1], glm::vec3(0.5f, -1.5f, 0.0f)), 0.5f);
    // The half-and-half vertex sits midway between where each bone alone would put it.
    glm::vec3 byCalf = leg.calf->transform.TransformPoint({0.5f, 0.0f, 0.0f});
    ExpectNear(leg.Drawn()[2], (byCalf + glm::vec3(0.5f, -1.0f, 0.0f)) * 0.5f);
    // The bound original is untouched.
    ExpectNear(leg.renderer->SharedMesh()->Vertices()[1], {0.5f, -1.5f, 0.0f});
}

TEST(SkinnedMeshRenderer, MovingTheWholeBodyLeavesTheLocalShape) {
    Leg leg;
    leg.body->transform.SetPosition({10.0f, 0.0f, 0.0f});
    leg.engine.RunFrame();
    ExpectNear(leg.Drawn()[1], {0.5f, -1.5f, 0.0f});
}

TEST(SkinnedMeshRenderer, MismatchedBonesLeaveTheMeshAsBound) {
    Leg leg;
    leg.renderer->SetBones({leg.thigh});
    leg.calf->transform.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    leg.engine.RunFrame();
    ExpectNear(leg.Drawn()[1], {0.5f, -1.5f, 0.0f});
}

}  // namespace
