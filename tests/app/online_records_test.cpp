// The world records the server holds, in the running game against the local test server: an
// installed game goes home, where the score summary and the world records are fetched; the
// player's finger opens the statistics from the home menu's "More" section, twice, and the
// "HILL RECORD" column shows the server's records. The summary's answer asked for the first
// leaderboard page once, and both visits show it from what the run keeps. Pictures of the
// statistics are taken in portrait (steady frames) and landscape (slow, uneven ones).
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "profile/statistics/populate_grid_stats.h"
#include "profile/statistics/statistics_screen.h"
#include "server/scripts/script_table.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/home/home_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;

bool InScene(int scene) { return SceneManager::GetActiveScene().BuildIndex() == scene; }
bool AtHome() { return InScene(ScenesNumeration::HomeScene) && HomeMenuNode().Valid(); }
UiNode Statistics() { return UiNode(GameObject::Find(StatisticsScreen::CanvasName)); }

// The "HILL RECORD" column of the first `count` rows, the built-in hills in the game's order.
std::vector<std::string> HillRecordColumn(size_t count) {
    std::vector<std::string> texts;
    UiNode grid = Statistics().Find(StatisticsScreen::GridPath);
    if (!grid.Valid()) return texts;
    const auto& rows = grid.Object()->transform.Children();
    for (size_t i = 0; i < std::min(count, rows.size()); ++i) {
        UiNode label = UiNode(&rows[i]->Owner()).Find(StatsRow::Columns[3]);
        texts.push_back(label.Valid() ? label.Get<Text>()->GetText() : "<missing>");
    }
    return texts;
}

TouchStep Settled(std::function<bool()> condition, int frames = 40) {
    return [condition, frames, held = 0](int) mutable {
        held = condition() ? held + 1 : 0;
        return held >= frames;
    };
}

class OnlineRecordsTest : public OnlineGameRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule;
    }
    size_t Sent(std::string_view script) const {
        const std::vector<std::string> scripts = local.Scripts();
        return static_cast<size_t>(std::count(scripts.begin(), scripts.end(), script));
    }
    // From home to the statistics, where the column is read, and home again.
    void VisitStatistics(std::deque<TouchStep>& steps, std::vector<std::string>& seen, const std::string& picture) {
        steps.push_back(TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"));
        steps.push_back(Settled(AtHome, 20));
        steps.push_back(TapHomePath(std::string(HomeMenu::MorePath) + "/Stats"));
        steps.push_back(Settled([] { return InScene(ScenesNumeration::StatsScene) && Statistics().Valid(); }));
        steps.push_back(WaitFor([&seen] {
            seen = HillRecordColumn(3);
            return true;
        }));
        if (!picture.empty()) steps.push_back(Picture(picture));
        steps.push_back(TapAt([] { return CentreOf(Statistics().Find("Header/BackButton")); }));
        steps.push_back(Settled(AtHome, 20));
    }
};

TEST_P(OnlineRecordsTest, TheServersWorldRecordsShowInTheStatisticsHillRecordColumn) {
    const bool landscape = GetParam().name != "Steady";
    ASSERT_FALSE(Install().empty());
    // The first hills of the game's order: 48/0, 45/0 and 31/0; the last has no record anywhere.
    local.server.PutRecord({.uid = "OTHER1", .cid = 48, .hid = 0, .name = "KAMIL", .distance = 30.5});
    local.server.PutRecord({.uid = "OTHER2", .cid = 48, .hid = 0, .name = "ANNA", .distance = 29});
    local.server.PutRecord({.uid = "OTHER2", .cid = 45, .hid = 0, .name = "ANNA", .distance = 41.25});
    StoreOrientation(landscape);
    const std::string orientation = landscape ? "landscape" : "portrait";
    const std::filesystem::path pictures = PicturesIn("online-records", "last_" + orientation + ".png");

    std::vector<std::string> first, second;
    std::deque<TouchStep> steps = {
        Settled([] { return AtHome() && !GlobalVariables::IsOffline(); }),
        WaitFor([this] { return Sent(Scripts::Records) > 0 && Sent(Scripts::GetScores) > 0; }),
    };
    VisitStatistics(steps, first, (pictures / ("statistics_" + orientation + ".png")).string());
    VisitStatistics(steps, second, "");
    TouchScript player(std::move(steps));
    Run(180, [&] { return player.Frame(); });
    ASSERT_EQ(player.Remaining(), 0u);

    EXPECT_EQ(first, (std::vector<std::string>{"30.50", "41.25", "0.00"}));
    EXPECT_EQ(second, first);
    std::vector<std::string> verdicts;
    for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
        if (row.script == Scripts::Records) verdicts.push_back(row.verdict);
    EXPECT_EQ(verdicts, std::vector<std::string>{"ok"}) << "the catalogue's hill picks were read";
    EXPECT_EQ(Sent(Scripts::AddScore), 1u);
    EXPECT_EQ(Sent(Scripts::GetScores), 1u) << "the statistics showed the kept first page";
    EXPECT_EQ(Sent(Scripts::UploadRecords), 0u) << "no record was beaten";
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineRecordsTest, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
