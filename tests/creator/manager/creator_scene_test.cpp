// The creator scene as the game loads it: the home menu's "build a new hill" opens it on the
// template screen; a stored venue opened in creator mode sets the controller up on its hill.
#include "tests/creator/manager/creator_scene_fixture.h"

#include "creator/manager/hill_creator_manager.h"
#include "hill/venue/hill_opened.h"

namespace {

TEST_F(CreatorSceneTest, ANewHillOpensTheTemplateScreen) {
    ManageLevel::Find()->RunCreatorBuildNewHill();
    RunUntilCreator();
    HillCreatorManager* manager = Controller();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(HillCreatorManager::CurrentCID, -1);
    EXPECT_EQ(manager->GetCreatorViewType(), HCView::TEMPLATE);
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
}

}  // namespace
