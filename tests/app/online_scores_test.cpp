// Scores and leaderboards between two players against one local test server: two installs in two
// data folders, each with a record on the first built-in hill, go home, where the schedule posts
// their score summaries and records. The second player's finger then opens the leaderboards from
// the home player panel: page 0 lists both players with the scores the server holds and the
// player's own rank; paging on asks the server for page 1, paging back and opening the screen
// again show page 0 from memory without a request; a row's tap opens that player's info window;
// the records tab shows both records of the hill; the panel's ranking button opens the rating's
// leaderboard. Run at steady and at slow uneven frames, the latter in landscape, with pictures of
// both sections.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "foundation/helpers/number_pattern.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "online/leaderboards/leaderboard_controller.h"
#include "online/leaderboards/populate_grid_records.h"
#include "online/sync/synchronization.h"
#include "profile/statistics/player_panel_manager.h"
#include "profile/statistics/statistics_screen.h"
#include "profile/statistics/user_info_manager.h"
#include "server/scripts/script_table.h"
#include "server/tables/built_in_hills.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;

// Lets two players take turns in one process against one server, each with a data folder of their
// own. InstallWithRecord prepares a player's store while no game is running, Run then plays, and
// NextFolder must come between the two players. The second player's steps copy what the screen
// shows into locals, which are compared after the run with the server's tables. The server's
// request log shows whether a page was asked for or came from memory.
constexpr const char* FirstName = "ANNA ALPHA";
constexpr const char* SecondName = "BORIS BETA";

bool InScene(int scene) { return SceneManager::GetActiveScene().BuildIndex() == scene; }
bool AtHome() { return InScene(ScenesNumeration::HomeScene) && HomeMenuNode().Valid(); }

// Looked up anew on each call, because the statistics scene is left and entered again during the
// run and a kept node would belong to the earlier visit.
UiNode Leaders() { return UiNode(GameObject::Find(StatisticsScreen::LeaderboardHolderPath, true)); }
UiNode Records() { return UiNode(GameObject::Find(StatisticsScreen::RecordsHolderPath, true)); }

// A missing node and an empty label both give an empty string. A node that exists must carry a
// Text, which is used unchecked.
std::string TextAt(UiNode node) { return node.Valid() ? node.Get<Text>()->GetText() : ""; }
// Rows count from 1, so row 3 is read below "Leaderboard/Nr3/".
std::string RowName(int row) {
    return TextAt(Leaders().Find("Leaderboard/Nr" + std::to_string(row) + "/" + LeaderboardController::NamePath));
}

// The names of the rows of page 0 shown, or nothing while the table is empty or elsewhere.
std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    if (!InScene(ScenesNumeration::StatsScene) || !Leaders().Valid()) return names;
    // A page has ten rows, and those without a name are skipped: two players give two names, a
    // page past the last player gives none.
    for (int row = 1; row <= 10; ++row)
        if (std::string name = RowName(row); !name.empty()) names.push_back(name);
    return names;
}

// Reads the records tab in the order of its rows. The text includes the place, as in "1. BORIS
// BETA", and the list is empty while the tab is not there.
std::vector<std::string> RecordNames() {
    std::vector<std::string> names;
    UiNode list = Records().Find("ListCard/List");
    if (!list.Valid()) return names;
    // A row marked for destruction can still be among the children, so without this test a
    // refilled list would show old rows beside the new ones.
    for (Transform* row : list.Object()->transform.Children())
        if (!row->Owner().IsDestroyRequested())
            names.push_back(row->Children()[0]->Owner().GetComponent<Text>()->GetText());
    return names;
}

// Null until the player panel exists; the steps wait for home before they tap its buttons.
GameObject* PanelButton(const char* name) {
    GameObject* panel = GameObject::Find(PlayerPanelManager::ObjectName);
    return panel ? panel->FindChild(name) : nullptr;
}

// Ends after the condition has held for that many frames in a row. At 30, a condition true for 29
// frames and then false once starts again from 0, so a screen still changing is not taken for a
// finished one.
TouchStep Settled(std::function<bool()> condition, int frames = 30) {
    return [condition, frames, held = 0](int) mutable {
        held = condition() ? held + 1 : 0;
        return held >= frames;
    };
}

// Keeps the search, not its result: the queue is built before the game runs, when none of the
// objects exist, so each is looked up when its tap is due.
TouchStep Tap(std::function<GameObject*()> find) {
    return TapAt([find] { return CentreOf(find()); }, 30);
}

class OnlineScoresTest : public OnlineGameRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule;
        options.log = true;
        // Any schedule but the steady one is played in landscape, so the two schedules cover both
        // orientations.
        landscape = GetParam().name != SteadySchedule().name;
    }
    // The base knows only the folder in use at the end, so the earlier players' folders are
    // removed here.
    void TearDown() override {
        OnlineGameRun::TearDown();
        for (const std::filesystem::path& other : otherFolders) std::filesystem::remove_all(other);
    }
    // The next player plays from a data folder of their own.
    void NextFolder() {
        // The old folder must be noted before it is replaced, or TearDown could not find it. The
        // random number keeps runs on the same machine apart.
        otherFolders.push_back(folder);
        folder = std::filesystem::temp_directory_path() / ("skijump-run-" + std::to_string(std::random_device{}()));
        // The game reads its folder from the options and the test's helpers use the member, so
        // both must change together.
        options.dataDir = folder.string();
    }
    // A fresh install named `name` that holds a record of `share` of the first built-in hill's bound
    // and has just beaten it; its uid.
    std::string InstallWithRecord(const char* name, double share) {
        // The name must be set before Install, which registers the player with it.
        options.playerName = name;
        const std::string uid = Install();
        const HillPick first = GameMetaData::GetHillPick(0);
        // The record is derived from the server's own bound for the hill: with a bound of 50,
        // shares of 0.8 and 0.9 give 40 and 45. The bound is dereferenced unchecked, so the hill
        // must be one the server knows.
        const double bound = *LocalServer::RecordBound(first.CID, first.HID);
        std::unique_ptr<Store> store = Store::Open(folder);
        // The record is written through the current store, so this store has to be the current one
        // first.
        Store::SetCurrent(store.get());
        GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, first.CID, first.HID,
                                       static_cast<float>(bound * share), 0, 0);
        store->SetBool("RECORD_JUST_BEATED_NEED_UPDATE", true);
        store->Save();
        // The store belongs to this method and is freed when it returns, so the global pointer to
        // it is cleared before that. Saving comes earlier, as the run reads the record from the
        // folder.
        Store::SetCurrent(nullptr);
        // Drops what the edits left in the process's globals, so that the next run starts like a
        // newly opened game.
        ResetProcessState();
        StoreOrientation(landscape);
        return uid;
    }
    // Scores and records are separate tables, so one can be filled while the other is still empty;
    // both are needed by the checks at the end.
    bool Posted(const std::string& uid) const {
        return !local.server.ReadScores(uid).empty() && !local.server.ReadRecords(uid).empty();
    }
    // Takes the last of the uid's scores, so the list must not be empty; Posted has made sure of
    // that. Two decimals are forced, so 12.5 reads "12.50", as on the screen.
    std::string ShownScore(const std::string& uid) const {
        return NumberPattern::Format(static_cast<float>(local.server.ReadScores(uid).back().score), "0.00");
    }
    // The leaderboard requests of a page of the RECORDS type so far.
    size_t PageRequests(int page) const {
        // The "&" after the number ends it: "page=1&" does not match "page=10&". The type is part
        // of the match too, so the rating's leaderboard does not add to these counts.
        const std::string query = "page=" + std::to_string(page) + "&resultsType=0";
        size_t count = 0;
        for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
            if (row.script == Scripts::GetScores && row.query.find(query) != std::string::npos) ++count;
        return count;
    }
    // Counts only requests that name this uid, so a lookup of the other player does not count.
    size_t UserInfoRequests(const std::string& uid) const {
        size_t count = 0;
        for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
            if (row.script == Scripts::UserInfo && row.query.find(uid) != std::string::npos) ++count;
        return count;
    }

    bool landscape = false;
    // Folders of the players before the current one, filled by NextFolder and emptied from the
    // disk by TearDown.
    std::vector<std::filesystem::path> otherFolders;
};

// The first run only brings the first player's data to the server. The second run does all the
// looking, in one queue whose order matters: each count and each snapshot is taken between two
// particular taps.
TEST_P(OnlineScoresTest, BothPlayersArePostedListedOnPageZeroAndItIsShownAgainFromMemory) {
    const std::string first = InstallWithRecord(FirstName, 0.8);
    ASSERT_FALSE(first.empty());
    TouchScript firstRun(
        {Settled([] { return AtHome() && !GlobalVariables::IsOffline(); }), WaitFor([&] { return Posted(first); })});
    Run(60, [&] { return firstRun.Frame(); });
    ASSERT_EQ(firstRun.Remaining(), 0u) << "the first player's scores never reached the server";
    // Gives the server something to answer when the second player opens this player's info window.
    local.server.PutUserInfo({.uid = first, .name = FirstName, .line1 = FirstName, .mode = "0"});

    NextFolder();
    const std::string second = InstallWithRecord(SecondName, 0.9);
    ASSERT_FALSE(second.empty());
    // The rows are told apart by uid further down, which needs two different ones.
    ASSERT_NE(first, second);
    const std::string orientation = landscape ? "landscape" : "portrait";
    const std::filesystem::path pictures = PicturesIn("online-scores", "last_" + orientation + ".png");

    // Each name must appear exactly once, so a player listed twice keeps the wait from ending.
    const auto bothShown = [] {
        const std::vector<std::string> names = ShownNames();
        return std::count(names.begin(), names.end(), FirstName) == 1 &&
               std::count(names.begin(), names.end(), SecondName) == 1;
    };
    const auto inStats = [] { return InScene(ScenesNumeration::StatsScene) && Leaders().Valid(); };
    std::vector<std::string> pageZero, pageOne, pageZeroAgain, reopened, scores;
    std::string rank, firstRowsUid;
    // The log already holds the first player's requests, so the second player's are measured from
    // this count and not from 0.
    size_t beforeHome = PageRequests(0), atHome = 0, pageOneRequests = 0;
    std::deque<TouchStep> steps = {
        Settled([] { return AtHome() && !GlobalVariables::IsOffline(); }),
        // The summary's reply asks for page 0 at once, which the run keeps.
        WaitFor([&] {
            // The synchronization object may not exist yet. A filled cache shows that the reply
            // has arrived and was kept, which a request in the log would not.
            const Synchronization* sync = Synchronization::Find();
            return Posted(second) && sync && !sync->leaderboardScoreCache.empty();
        }),
        Settled([] { return AtHome(); }),
        [&](int) {
            // The baseline for the memory check: page 0 has been fetched by now, and from here on
            // its count must not grow.
            atHome = PageRequests(0);
            return true;
        },
        Tap([] { return PanelButton("Leaderboard"); }),
        Settled([&] { return inStats() && bothShown(); }),
        [&](int) {
            pageZero = ShownNames();
            rank = TextAt(UiNode(GameObject::Find("YourPlace", true)));
            // Score and uid are joined into one text per row, so one comparison covers the order,
            // the value and the owner.
            for (int row = 1; row <= 2; ++row) {
                const std::string uid = TextAt(Leaders().Find("Leaderboard/Nr" + std::to_string(row) + "/UID"));
                scores.push_back(TextAt(Leaders().Find("Leaderboard/Nr" + std::to_string(row) + "/Score")) + " " + uid);
                if (RowName(row) == FirstName) firstRowsUid = uid;
            }
            return true;
        },
        Picture(pictures / ("leaderboards_" + orientation + ".png")),
        Tap([] { return Leaders().Find("Selector/Title/LeaderboardValue+").Object(); }),
        Settled([&] { return PageRequests(1) == 1 && TextAt(Leaders().Find("Leaderboard/Nr1/Number")) == "11."; }),
        [&](int) {
            // The wait before this ended when the first row was numbered "11.", which is page 1
            // times ten rows plus 1. The names read here are therefore those of page 1 and not
            // leftovers of page 0.
            pageOne = ShownNames();
            pageOneRequests = PageRequests(1);
            return true;
        },
        Tap([] { return Leaders().Find("Selector/Title/LeaderboardValue-").Object(); }),
        Settled([&] { return bothShown(); }),
        [&](int) {
            pageZeroAgain = ShownNames();
            return true;
        },
        Tap([] { return GameObject::Find(std::string(StatisticsScreen::CanvasName) + "/Header/BackButton"); }),
        Settled([] { return AtHome(); }),
        Tap([] { return PanelButton("Leaderboard"); }),
        Settled([&] { return inStats() && bothShown(); }),
        [&](int) {
            reopened = ShownNames();
            return true;
        },
        // The first player's row opens that player's info window.
        Tap([] {
            // Searches by name, since the player's row depends on the scores.
            for (int row = 1; row <= 10; ++row)
                if (RowName(row) == FirstName) return Leaders().Find("Leaderboard/Nr" + std::to_string(row)).Object();
            // All returns of a lambda without a stated return type must have the same type, so the
            // null needs the cast.
            return static_cast<GameObject*>(nullptr);
        }),
        Settled([&] {
            // Waits for the window, for its single request and for the loading sign to go, so that
            // the picture shows the answer.
            return GameObject::FindObjectOfType<UserInfoManager>() != nullptr && UserInfoRequests(first) == 1 &&
                   !GameObject::Find(UserInfoManager::LoadingPath);
        }),
        Picture(pictures / ("user_info_" + orientation + ".png")),
        PressKey(KeyCode::ESCAPE),
        Settled([] { return GameObject::FindObjectOfType<UserInfoManager>() == nullptr; }),
        Tap([] { return GameObject::Find(std::string(StatisticsScreen::CanvasName) + "/Body/TabBar/RECORDS"); }),
        Settled([] {
            // Counts rows only; their order and texts are checked after the run.
            const std::vector<std::string> names = RecordNames();
            return names.size() >= 2;
        }),
        Picture(pictures / ("records_" + orientation + ".png")),
    };
    std::vector<std::string> records;
    steps.push_back([&](int) {
        records = RecordNames();
        return true;
    });
    // The panel's ranking button opens the rating's leaderboard.
    std::string rankingTitle;
    steps.push_back(
        Tap([] { return GameObject::Find(std::string(StatisticsScreen::CanvasName) + "/Header/BackButton"); }));
    steps.push_back(Settled([] { return AtHome(); }));
    steps.push_back(Tap([] { return PanelButton("Ranking"); }));
    // The title is read again on each frame, so the value kept is that of the last frame. The
    // ranking opens in the same holder as the scores, and only this title tells them apart.
    steps.push_back(Settled([&] {
        rankingTitle = TextAt(Leaders().Find("Selector/Subtitle"));
        return InScene(ScenesNumeration::StatsScene) && !rankingTitle.empty();
    }));
    TouchScript player(std::move(steps));
    Run(240, [&] { return player.Frame(); });
    // With steps left over, the snapshots below would be empty or partial, so the test ends here.
    ASSERT_EQ(player.Remaining(), 0u);

    // Only a rise is required, not an exact number of requests.
    EXPECT_GT(atHome, beforeHome) << "the score summary's reply asks for page 0";
    // Covers the first opening, the way back from page 1, the second opening and the visit through
    // the ranking button.
    EXPECT_EQ(PageRequests(0), atHome) << "page 0 was shown from memory each time";
    EXPECT_EQ(pageOneRequests, 1u);
    EXPECT_TRUE(pageOne.empty()) << "two players fill page 0 only";
    EXPECT_EQ(pageZeroAgain, pageZero);
    EXPECT_EQ(reopened, pageZero);
    // The higher score first, each as the server holds it.
    const bool secondLeads =
        local.server.ReadScores(second).back().score >= local.server.ReadScores(first).back().score;
    // Built with the second player first and swapped if the first player's score is higher. On
    // equal scores the second player stays in front.
    std::vector<std::string> expected = {ShownScore(second) + " " + second, ShownScore(first) + " " + first};
    if (!secondLeads) std::swap(expected[0], expected[1]);
    EXPECT_EQ(scores, expected);
    // The second player is the one looking, so the rank shown is theirs.
    EXPECT_EQ(rank, secondLeads ? "GLOBAL RANK: 1 OUT OF 2" : "GLOBAL RANK: 2 OUT OF 2");
    EXPECT_EQ(firstRowsUid, first);
    // The list is indexed next, so a wrong size must stop the test.
    ASSERT_EQ(records.size(), 2u);
    // The records' order follows from the shares alone: 0.9 of the bound beats 0.8, whoever leads
    // by score.
    EXPECT_EQ(records[0], std::string("1. ") + SecondName);
    EXPECT_EQ(records[1], std::string("2. ") + FirstName);
    EXPECT_EQ(rankingTitle, "RATING");
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineScoresTest, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
