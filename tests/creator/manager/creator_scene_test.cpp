// The creator scene as the game loads it: the home menu's "build a new hill" opens it on the
// template screen; a stored venue opened in creator mode sets the controller up on its hill.
#include "tests/creator/manager/creator_scene_fixture.h"

#include "creator/manager/hill_creator_manager.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/render/camera.h"
#include "hill/build/hill_properties.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/simulation/simulation_controller.h"
#include "ui/grid/populate_grid.h"
#include "ui/navigation/gestures_control.h"

#include <string>

namespace {

TEST_F(CreatorSceneTest, ANewHillOpensTheTemplateScreen) {
    ManageLevel::Find()->RunCreatorBuildNewHill();
    RunUntilCreator();
    HillCreatorManager* manager = Controller();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(HillCreatorManager::CurrentCID, -1);
    EXPECT_EQ(manager->GetCreatorViewType(), HCView::TEMPLATE);
}

TEST_F(CreatorSceneTest, APickedTemplateBecomesTheNewVenuesFirstHill) {
    const int stored = StoreCreatorVenue(6);
    ManageLevel::Find()->RunCreatorBuildNewHill();
    RunUntilCreator();
    ASSERT_EQ(HillCreatorManager::cur_view, HCView::TEMPLATE);
    ASSERT_TRUE(PopulateGrid::templatePicked);
    const int venuesBefore = HillLoaderXml::GetComplexesNumber(DataModel::HillType::CREATOR);
    // The template grid's copy question answered "single hill" (the question is the dialog
    // service's): a venue with no hills yet takes the picked hill as its first, and the creator
    // opens on it.
    HillMiniData picked;
    picked.pick = HillPick(DataModel::HillType::CREATOR, stored, 0);
    PopulateGrid::OnClick(picked, PopulateGrid::PickerType::CREATOR_TEMPLATE_COMPLEX, false, 2);
    ASSERT_TRUE(engine->RunUntil(
        [] { return HillCreatorManager::cur_view == HCView::HILL && HillCreatorManager::CurrentCID >= 0; }, 600));
    EXPECT_EQ(HillLoaderXml::GetComplexesNumber(DataModel::HillType::CREATOR), venuesBefore + 1);
    EXPECT_NE(HillCreatorManager::CurrentCID, stored);
    ASSERT_TRUE(HillOpened::current_complex);
    EXPECT_EQ(HillOpened::current_complex->hills.size(), 1u);
    EXPECT_EQ(HillCreatorManager::CurrentHID, 0);
    // It opens with the hill in view, whatever the camera was turned to before: the take-off
    // edge lies inside the picture, in front of the camera.
    engine->RunFrames(10);
    const HillProperties* built = HillComplexManager::PlayedHill();
    ASSERT_NE(built, nullptr);
    const glm::vec3 edge = GameObject::Find("Main Camera")
                               ->GetComponent<Camera>()
                               ->WorldToViewportPoint(glm::vec3(built->jumpHill.takeOffEdge, 0));
    EXPECT_GT(edge.z, 0);
    EXPECT_GT(edge.x, 0);
    EXPECT_LT(edge.x, 1);
    EXPECT_GT(edge.y, 0);
    EXPECT_LT(edge.y, 1);
}

TEST_F(CreatorSceneTest, AStoredVenueOpensOnItsHill) {
    const int cid = StoreCreatorVenue(6);
    OpenInCreator(cid, 1);
    HillCreatorManager* manager = Controller();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(HillCreatorManager::CurrentCID, cid);
    EXPECT_EQ(HillCreatorManager::CurrentHID, 1);
    EXPECT_EQ(manager->GetCreatorViewType(), HCView::HILL);
    ASSERT_TRUE(HillOpened::current_complex);
    EXPECT_EQ(HillOpened::current_complex->HID_to_play, 1);
    EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<Camera>()->fieldOfView, 100);
    // The registry was filled for the venue's hill.
    EXPECT_FALSE(HillCreatorVariablesStorage::MyDict.empty());
    // The test jumpers are always on the hill here, dozens at once: its lines are crowded ones.
    int lines = 0;
    for (EdgeCollider2D* line : GameObject::FindObjectsOfType<EdgeCollider2D>()) {
        const std::string& name = line->GetGameObject().Name();
        if (name != "Tor" && name != "Stok") continue;
        ++lines;
        EXPECT_TRUE(line->IsCrowded()) << name;
    }
    EXPECT_GE(lines, 2);
}

// The view type says how much of the venue a rebuild builds: the edited hill, every hill, or
// every hill with the venue's terrain.
TEST_F(CreatorSceneTest, TheViewTypeSetsHowMuchOfTheVenueIsBuilt) {
    OpenInCreator(StoreCreatorVenue(19), 1);
    ASSERT_TRUE(HillOpened::current_complex && HillOpened::current_complex->terrain.enabled == 1);
    struct Step {
        ViewTypeEnum type;
        size_t hills;
        bool terrain;
    } steps[] = {
        {ViewTypeEnum::HILL, 1, false}, {ViewTypeEnum::COMPLEX, 4, false}, {ViewTypeEnum::COMPLEX_TERRAIN, 4, true}};
    for (const Step& step : steps) {
        if (HillCreatorManager::ViewType != step.type) Controller()->SwitchComplexView(nullptr);
        ASSERT_EQ(HillCreatorManager::ViewType, step.type);
        engine->RunFrame();
        EXPECT_EQ(HillOpened::hps.size(), step.hills) << static_cast<int>(step.type);
        EXPECT_EQ(HillComplexManager::terrainObject.Get() != nullptr, step.terrain) << static_cast<int>(step.type);
        EXPECT_TRUE(HillComplexManager::PlayedHill());
    }
}

// A rebuild replaces the jumper and its simulation controller: the controller's next calls reach
// the new ones and never the destroyed.
TEST_F(CreatorSceneTest, AfterARebuildTheControllerReachesTheNewJumper) {
    OpenInCreator(StoreCreatorVenue(6), 0);
    Ref<GameObject> before = HillComplexManager::playerObject;
    ASSERT_TRUE(before.Get());
    Controller()->RefreshHillView(false, true, false);
    engine->RunFrame();
    EXPECT_EQ(before.Get(), nullptr);
    ASSERT_TRUE(HillComplexManager::playerObject.Get());
    Controller()->BreakSimulationPass();
    Controller()->PlayNewSimulationPass();
    auto* simulation = HillComplexManager::playerObject->GetComponentInChildren<SimulationController>(true);
    ASSERT_NE(simulation, nullptr);
    EXPECT_NE(simulation->Current(), nullptr);
}

TEST_F(CreatorSceneTest, TheBackKeyReturnsToTheHillViewThenLeavesWithTheCameraKept) {
    const int cid = StoreCreatorVenue(6);
    OpenInCreator(cid, 0);
    Controller()->SwitchHillCreatorView(HCView::HILL_PARAMETERS);
    EXPECT_FALSE(GesturesControl::Find()->EscapePressed());
    EXPECT_EQ(HillCreatorManager::cur_view, HCView::HILL);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), ScenesNumeration::CreatorScene);

    EXPECT_TRUE(GesturesControl::Find()->EscapePressed());
    RunUntilScene(ScenesNumeration::CreatorAllView);
    EXPECT_TRUE(store->GetBool("IsSaved" + std::to_string(cid)));
}

}  // namespace
