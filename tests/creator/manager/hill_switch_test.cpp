// Switching the edited hill with the counter's arrows: presses in quick succession move the
// target and restart the wait, so only the last target is loaded, once, 1.5 s after the last press
// (the wait dialog shows at 1.25 s); the target wraps at both ends of the venue.
#include "tests/creator/manager/creator_scene_fixture.h"

#include "engine/core/time.h"
#include "hill/venue/hill_opened.h"
#include "ui/dialogs/dialog_manager.h"

#include <optional>

namespace {

TEST(HillStep, WrapsAtBothEnds) {
    struct Case {
        int current, count;
        bool up;
        int expected;
    } cases[] = {
        {3, 4, true, 0},   // up on the last hill gives the first
        {0, 4, false, 3},  // down on the first gives the last
        {1, 4, true, 2},  {2, 4, false, 1}, {0, 1, true, 0}, {0, 0, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HillCreatorManager::StepHill(c.current, c.count, c.up), c.expected)
            << c.current << " of " << c.count << (c.up ? " up" : " down");
}

bool WaitDialogShown() { return !GameObject::FindGameObjectsWithTag(DialogManager::DialogTag).empty(); }

TEST_F(CreatorSceneTest, ThreeQuickPressesLoadTheLastTargetOnce) {
    OpenInCreator(StoreCreatorVenue(19), 0);
    const ::GameModel* game = GameModeManager::GameModel.get();
    std::optional<double> dialogAt, loadedAt, lastPress;
    int loads = 0;
    for (int press = 0; press < 3; ++press) {
        Controller()->SwitchCurrentHill(true);
        lastPress = Time::GameTime();
        for (double until = Time::GameTime() + 0.1; Time::GameTime() < until - 1e-6;) engine->RunFrame();
    }
    EXPECT_EQ(HillCreatorManager::CurrentHID, 3);
    while (Time::GameTime() < *lastPress + 2.5) {
        engine->RunFrame();
        if (!dialogAt && WaitDialogShown()) dialogAt = Time::GameTime();
        if (GameModeManager::GameModel.get() != game) {
            game = GameModeManager::GameModel.get();
            ++loads;
            loadedAt = Time::GameTime();
        }
    }
    const double frame = 1.0 / 60;
    ASSERT_TRUE(dialogAt && loadedAt);
    EXPECT_NEAR(*dialogAt - *lastPress, 1.25, 2 * frame);
    EXPECT_NEAR(*loadedAt - *lastPress, 1.5, 2 * frame);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameModeManager::GameModel->GetCurrentHill()->HID, 3);
    ASSERT_TRUE(HillOpened::current_complex);
    EXPECT_EQ(HillOpened::current_complex->HID_to_play, 3);
    // The switch saved the venue with its new hill to play, and the dialog closed after the load.
    EXPECT_EQ(
        HillLoaderXml::LoadComplex(HillCreatorManager::CurrentCID, DataModel::HillType::CREATOR, true).HID_to_play, 3);
    EXPECT_FALSE(WaitDialogShown());
}

}  // namespace
