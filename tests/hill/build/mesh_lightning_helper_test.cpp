/*
 * Runs SetProperLayer on a root with one active and one inactive child, first with the static
 * venue flag off and then on, and checks which of them change layer and tag. The calls build on
 * each other: each expectation reads what the earlier calls left on the same three objects.
 */
#include "hill/build/mesh_lightning_helper.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "hill/build/create_collider.h"
#include "hill/venue/hill_complex_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(MeshLightningHelper, PutsObjectsOnTheHillLayerOnlyWhileTheVenueIsMadeStatic) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    CreateCollider::NameLayers();
    GameObject* root = GameObject::Create("BELKA");
    GameObject* child = GameObject::Create("STOJAK", root);
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);

    HillComplexManager::make_static = false;
    MeshLightningHelper::SetProperLayer(root, true, true, "Hill_Terrain", "HC_ARRANGE_TERRAIN");
    EXPECT_EQ(root->Layer(), 0);
    HillComplexManager::make_static = true;

    // No layer name is passed, so the root gets Hill_Objects; the false second argument keeps the
    // child on layer 0.
    MeshLightningHelper::SetProperLayer(root, false, true);
    EXPECT_EQ(root->Layer(), LayerMask::NameToLayer("Hill_Objects"));
    EXPECT_EQ(child->Layer(), 0);

    MeshLightningHelper::SetProperLayer(root, true, true, "Hill_Terrain", "HC_ARRANGE_TERRAIN");
    EXPECT_EQ(MeshLightningHelper::layer_to_set, LayerMask::NameToLayer("Hill_Terrain"));
    EXPECT_EQ(child->Layer(), LayerMask::NameToLayer("Hill_Terrain"));
    EXPECT_EQ(child->Tag(), "HC_ARRANGE_TERRAIN");
    EXPECT_EQ(hidden->Layer(), 0);
    EXPECT_EQ(hidden->Tag(), "Untagged");

    // A null root must be accepted quietly; the check is only that the call returns.
    MeshLightningHelper::SetProperLayer(nullptr, true, true);
}

}  // namespace
