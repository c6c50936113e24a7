// The arrange tools in the game's creator scene: opening a stored venue gives "ManagerHelper" its
// hidden gizmo; on the arrange screen the gizmo dropped on a point offers to add into the venue's
// first empty slot, the back key hides it, and leaving the screen detaches and hides it.
#include "creator/arrange/hc_arrange_manager.h"
#include "hill/venue/hill_opened.h"
#include "tests/creator/manager/creator_scene_fixture.h"
#include "ui/navigation/gestures_control.h"

namespace {

using State = ArrangeObjectArrowsManager::State;

TEST_F(CreatorSceneTest, TheArrangeScreenShowsAndHidesTheGizmo) {
    OpenInCreator(StoreCreatorVenue(6), 0);
    HCArrangeManager* tools = HCArrangeManager::Find();
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(tools->arrows);
    ArrangeObjectArrowsManager& gizmo = *tools->arrows.Get();
    EXPECT_EQ(gizmo.stateX, State::HIDDEN);

    Controller()->SwitchHillCreatorView(HCView::TERRAIN_ARRANGE);
    engine->RunFrame();
    tools->SpawnArrowsAtPoint({40, 5, 80});
    engine->RunFrame();
    EXPECT_EQ(gizmo.stateX, State::FREE);
    EXPECT_EQ(gizmo.window_hold->FindChild("Add")->transform.LocalScale(), glm::vec3(1));
    EXPECT_GT(gizmo.GetGameObject().transform.LocalScale().x, 0);

    EXPECT_FALSE(GesturesControl::Find()->EscapePressed());
    EXPECT_EQ(gizmo.stateX, State::HIDDEN);
    EXPECT_EQ(Controller()->GetCreatorViewType(), HCView::TERRAIN_ARRANGE) << "the back key was spent on the gizmo";

    tools->SpawnArrowsAtPoint({40, 5, 80});
    Controller()->SwitchHillCreatorView(HCView::HILL);
    EXPECT_EQ(gizmo.stateX, State::HIDDEN);
    EXPECT_EQ(gizmo.Attached(), nullptr);
}

}  // namespace
