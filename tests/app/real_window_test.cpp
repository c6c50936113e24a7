// The real game in its real window, on the wall clock, played by touches and clicks put into
// SDL's own event queue (`skijump --input-script`, app/input_script.h): a first start plays the
// tutorial jump down to a landing and reaches home. SDL's offscreen driver stands in for a display
// where there is none. The script bounds each of its waits and the run says which one failed; the
// landing and the home screen are written to "real-window/" under the build's tests/ folder.
#include "engine/store/store.h"
#include "foundation/player/statistics_manager.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_pick.h"
#include "tests/support/shell_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// The tutorial's hill, which every first start has.
const HillPick TutorialHill(DataModel::HillType::BUILT_IN, 6, 2);

TEST(RealWindowTest, AFirstStartPlaysTheTutorialJumpToALandingAndReachesHome) {
    const fs::path data = fs::temp_directory_path() / ("skijump-real-window-" + std::to_string(std::random_device{}()));
    const fs::path pictures = fs::current_path() / "real-window";
    fs::create_directories(pictures);
    fs::remove(pictures / "landing.png");
    fs::remove(pictures / "home.png");
    // A display server's window where there is one, else SDL's offscreen driver; the whole run is
    // cut off after five minutes, far beyond the script's own bounded waits.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    const CommandRun run =
        RunCommand(std::string(display ? "" : "SDL_VIDEODRIVER=offscreen ") + "ALSOFT_DRIVERS=null timeout 300 '" +
                   SKIJUMP_GAME + "' --data-dir '" + data.string() + "' --name 'ALEX TESTER' --input-script '" +
                   SKIJUMP_TEST_SOURCE_DIR + "/real_window_tutorial.txt' 2>&1");
    ASSERT_EQ(run.status, 0) << (run.status == 124 ? "the game was still running after five minutes\n" : "") << run.out;
    EXPECT_TRUE(fs::is_regular_file(pictures / "landing.png"));
    EXPECT_TRUE(fs::is_regular_file(pictures / "home.png"));

    // What the run left in its data folder: the tutorial done and its jump, landed beyond 0 m, on
    // the hill's counter and in the statistics of properly landed jumps.
    {
        std::unique_ptr<Store> store = Store::Open(data);
        Store::SetCurrent(store.get());
        EXPECT_EQ(store->GetInt("TUTORIAL_ON"), 0);
        EXPECT_EQ(GlobalVariables::GetHillJumps(TutorialHill.type, TutorialHill.CID, TutorialHill.HID), 1);
        EXPECT_EQ(StatisticsManager::GetJumpIterator(), 1);
        EXPECT_GT(StatisticsManager::GetJump(0).length, 0.0f);
        Store::SetCurrent(nullptr);
    }
    fs::remove_all(data);
}

}  // namespace
