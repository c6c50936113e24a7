#include "presentation/graphics/graphics_management.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/drawing_renderer.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using GraphicsManagementTest = EngineStoreTest;

// The renderers under a marked root (the jumper's), kept or not, inactive or not and however deep,
// in the order of the hierarchy, lose their shadows at the gate and cast both sides from the jump
// on; the others are left alone.
TEST_F(GraphicsManagementTest, OnlyTheMarkedRootsRenderersAreCollected) {
    engine->AddModule<DrawingRenderer>();
    GameObject* jumper = GameObject::Create("Jumper");
    jumper->AddComponent<IgnoreShadowDisabling>();
    GameObject* body = GameObject::Create("Body", GameObject::Create("Model", jumper));
    MeshRenderer* skis = body->AddComponent<MeshRenderer>();
    SkinnedMeshRenderer* suit = body->AddComponent<SkinnedMeshRenderer>();
    GameObject* hidden = GameObject::Create("Hidden", jumper);
    MeshRenderer* helmet = hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<IgnoreShadowDisabling>();
    MeshRenderer* flag = kept->AddComponent<MeshRenderer>();
    DontDestroyOnLoad(kept);
    MeshRenderer* tower = GameObject::Create("Tower")->AddComponent<MeshRenderer>();

    GraphicsManagement::TurnShadows(State::STATE_GATE);
    // A skinned renderer is a mesh renderer too.
    ASSERT_EQ(GraphicsManagement::MRs.size(), 4u);
    EXPECT_EQ(GraphicsManagement::MRs[0].Get(), skis);
    EXPECT_EQ(GraphicsManagement::MRs[1].Get(), suit);
    EXPECT_EQ(GraphicsManagement::MRs[2].Get(), helmet);
    EXPECT_EQ(GraphicsManagement::MRs[3].Get(), flag);
    ASSERT_EQ(GraphicsManagement::SMRs.size(), 1u);
    EXPECT_EQ(GraphicsManagement::SMRs[0].Get(), suit);
    EXPECT_EQ(skis->shadowCastingMode, ShadowCastingMode::OFF);
    EXPECT_EQ(tower->shadowCastingMode, ShadowCastingMode::ON);
    GraphicsManagement::TurnShadows(State::STATE_INAIR);
    EXPECT_EQ(suit->shadowCastingMode, ShadowCastingMode::TWO_SIDED);
    EXPECT_EQ(flag->shadowCastingMode, ShadowCastingMode::TWO_SIDED);
    EXPECT_EQ(tower->shadowCastingMode, ShadowCastingMode::ON);
}

}  // namespace
