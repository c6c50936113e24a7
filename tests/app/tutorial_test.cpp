// The tutorial jump played by a player who only reads the screen: from the home menu's TUTORIAL
// button, each instruction card is answered with the touches it asks for (a tap at the gate, two
// fingers at the take-off, a finger slid the way the flight tip's arrow points, the landing tap),
// the time stands still while an instruction waits, and the attempt after the landing shows the
// closing panel, whose tap leads home; at steady frames and on a slow, uneven device. The first start's tutorial is drawn at an instruction, with
// the flight tip and at the closing panel to "tutorial-shots/tutorial_<step><look>.png" in the
// working directory (the build's tests/ folder under ctest).
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/played_game.h"
#include "tests/support/screen_looks.h"
#include "tests/support/tutorial_player.h"
#include "ui/home/home_menu.h"
#include "ui/tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

void Tap(glm::vec2 at) {
    Input::InjectTouch(0, TouchPhase::BEGAN, at);
    Input::InjectTouch(0, TouchPhase::ENDED, at);
}

glm::vec2 CentreOf(UiNode node) {
    const auto corners = node.Rect().GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

class TutorialFromHome : public InstalledGameTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(TutorialFromHome, ThePlayerFollowsEachInstructionToTheClosingPanelAndHome) {
    options.frameSchedule = GetParam().schedule;
    options.frames = FramesFor(options.frameSchedule, 90);
    TutorialPlayer player;
    double homeSince = -1;
    int homeTaps = 0;
    bool leftHome = false;
    bool backHome = false;
    float homeTimeScale = 0;
    RunGame(options, [&] {
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        if (scene == ScenesNumeration::HomeScene && !leftHome) {
            UiNode menu(GameObject::Find(HomeMenu::CanvasName));
            if (homeSince < 0) homeSince = Time::UnscaledTime();
            // Half a second to look at each screen before the tap.
            const double looked = Time::UnscaledTime() - homeSince;
            if (homeTaps == 0 && looked >= 0.5) {
                Tap(CentreOf(menu.Find(std::string(HomeMenu::TabBarPath) + "/MORE")));
                ++homeTaps;
            } else if (homeTaps == 1 && looked >= 1) {
                Tap(CentreOf(menu.Find(std::string(HomeMenu::MorePath) + "/ReplayTutorial")));
                ++homeTaps;
            }
        }
        if (scene == ScenesNumeration::PlayScene) {
            leftHome = true;
            player.Step();
        }
        backHome = leftHome && scene == ScenesNumeration::HomeScene;
        if (backHome) homeTimeScale = Time::TimeScale();
        return !backHome;
    });
    EXPECT_EQ(player.cards, TutorialInstructions);
    EXPECT_FLOAT_EQ(player.takeOffTimeScale, TutorialManager::stop_time) << "the take-off card waits in frozen time";
    EXPECT_TRUE(backHome) << "the closing panel's tap leads home";
    EXPECT_EQ(homeTimeScale, 1.0f);
    ResetProcessState();
    EXPECT_EQ(Store::Open(folder)->GetInt("TUTORIAL_ON", 1), 0) << "the tutorial is done";
}

INSTANTIATE_TEST_SUITE_P(Schedules, TutorialFromHome, SteadyAndSlowUneven(), ScheduleCaseName);

class TutorialLooks : public ::testing::TestWithParam<ScreenLook> {};

// A start from a stored data folder whose first start left the tutorial jump unfinished opens it
// again by itself.
TEST_P(TutorialLooks, TheFirstStartsTutorialIsDrawnAtItsCards) {
    const ScreenLook look = GetParam();
    const std::filesystem::path folder = std::filesystem::current_path() / "tutorial-shots";
    std::filesystem::create_directories(folder);
    PlayedGame game(90);
    game.options.screenshot = (folder / ("last_frame" + look.FileSuffix())).string();
    game.StoreLook(look.dark, !look.Portrait());
    TutorialPlayer player;
    std::vector<std::filesystem::path> pictures;
    std::string pending;
    int delay = 0;
    RunGame(game.options, [&] {
        if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene) return true;
        player.Step([&](const std::string& card) {
            if (card.starts_with("FAST SWIPE UP")) pending = "instruction";
            if (card == "TRANSIT TO FLYING POSITION SMOOTHLY") pending = "flight_tip";
            if (card.starts_with("GOOD LUCK!")) pending = "summary";
            delay = 0;
        });
        // Drawn once the card and the tip stand still.
        if (!pending.empty() && ++delay == 20) {
            pictures.push_back(folder / ("tutorial_" + pending + look.FileSuffix()));
            EXPECT_TRUE(Renderer::Current()->Screenshot(pictures.back()));
            pending.clear();
        }
        return player.cards.empty() || !player.cards.back().starts_with("GOOD LUCK!") || delay < 20;
    });
    ASSERT_EQ(pictures.size(), 3u) << player.cards.size() << " cards seen";
    for (const auto& picture : pictures) EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
}

INSTANTIATE_TEST_SUITE_P(Looks, TutorialLooks,
                         ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1920, 1080}, true}),
                         ScreenLookName);

}  // namespace
