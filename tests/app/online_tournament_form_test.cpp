// The custom tournament form in the running game against the local test server, reached from the
// home menu's MORE section through the asset store's UPLOAD tab: the player picks two hills on the
// hill-list screen, fills in the name and the start, pays the creation's price and watches the
// tournament and its two hills go up one after another, all by taps and typing.
#include "competition/tournament/tournament_times.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "online/account/communication_manager.h"
#include "online/assets/asset_store_manager.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "tests/support/tournament_form_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/season_config_screen.h"
#include "ui/home/home_menu.h"
#include "ui/tournament/custom_tournament_ui_manager.h"
#include "ui/tournament/tc_config_screen.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using N = ScenesNumeration;

// Two days from now as a UTC date like 07-03-2025, whose ten characters and terminator fit the
// buffer. With the 18:00 typed beside it the start lies 42 to 66 hours ahead, so it is in the
// future at whatever hour the test runs.
std::string DateAhead() {
    const std::time_t later = static_cast<std::time_t>(UtcSecondsNow() + 2 * 24 * 3600);
    std::tm utc{};
    gmtime_r(&later, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%d-%m-%Y", &utc);
    return text;
}

class OnlineTournamentFormTest : public OnlineGameRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    // The base set-up comes first, and the schedule and game data are laid over what it prepared,
    // before any game runs.
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule;
        local.server.SetGameData("CT_A", "1");
    }
};

TEST_P(OnlineTournamentFormTest, TwoHillsPickedOnTheListArePaidForAndGoUpWithTheTournament) {
    const std::string uid = Install();
    ASSERT_FALSE(uid.empty());
    // Enough for the price of 1000; the last check expects the remaining 4000.
    SeedCoins(uid, 5000);
    const std::string name = GetParam().name;
    const std::filesystem::path pictures = PicturesIn("online-tournament-form", "uploaded_" + name + ".png");
    // The two picks expected at the head of the list, in the order they are tapped; their hill
    // sizes are compared with the server's rows at the end.
    const HillPick picked[] = {GameMetaData::GetHillPick(0), GameMetaData::GetHillPick(1)};
    // The dialog texts in order of appearance. The steps hold it by reference, so it has to
    // outlive the script.
    std::vector<std::string> shown;

    std::deque<TouchStep> steps;
    // Home for half a second, online with the seeded coins; then MORE, the asset store, its UPLOAD
    // tab and the tournament's CREATE.
    steps.push_back([standing = 0](int) mutable {
        const bool ready = SceneManager::GetActiveScene().BuildIndex() == N::HomeScene &&
                           GameObject::Find(HomeMenu::CanvasName) && !GlobalVariables::IsOffline() &&
                           Store::Current().GetInt("PlayerCoins") == 5000;
        // One unready frame starts the count again: 29 good frames and a bad one give 0, not 29.
        standing = ready ? standing + 1 : 0;
        return standing >= 30;
    });
    for (TouchStep& step : OpenTournamentFormFromHome()) steps.push_back(std::move(step));
    for (TouchStep& step : PickFirstHills(2)) steps.push_back(std::move(step));
    steps.push_back(Picture(pictures / ("hills_" + name + ".png")));
    steps.push_back(LeaveHillList());
    // Typing waits until the form is back and has taken over both picks.
    steps.push_back(WaitFor([] {
        GameObject* pick = FormControl(0, "hillspick/Text");
        return pick && pick->GetComponent<Text>()->GetText() == "PICKED HILLS [2]";
    }));
    // These calls only append steps; the typing happens when the script runs. The date is
    // therefore worked out here, while the script is built.
    TypeIntoForm(steps, 0, "name", "ALPS CUP");
    TypeIntoForm(steps, 0, "startdate", DateAhead());
    TypeIntoForm(steps, 0, "starttime", "18:00");
    steps.push_back(Picture(pictures / ("event_" + name + ".png")));
    steps.push_back(TapWhenShown([] { return FormTab("COSTS"); }));
    steps.push_back(Picture(pictures / ("costs_" + name + ".png")));
    steps.push_back(TapWhenShown([] { return FormControl(3, "run"); }));
    steps.push_back(TapWhenShown(DialogConfirm));
    // Polled until it returns true, it notes a text only when it differs from the last one noted,
    // so a dialog standing for many frames counts once. The final text alone does not end the
    // step: the validations must be done too, or the run could stop with an exchange still open.
    steps.push_back(WaitFor([&] {
        const std::string text = PendingDialogText();
        if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        return text == "TOURNAMENT UPLOADED!" && CommunicationManager::AreAllValidationsCompleted();
    }));
    TouchScript player(std::move(steps));
    Run(150, [&] { return player.Frame(); });
    EXPECT_EQ(player.Remaining(), 0u);

    // Three uploads are counted, the tournament and its two hills, hence 0 to 3.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"DO YOU WANT TO UPLOAD TOURNAMENT ALPS CUP FOR 1000 COINS?",
                                        "PLEASE WAIT... [0 / 3]", "PLEASE WAIT... [1 / 3]", "PLEASE WAIT... [2 / 3]",
                                        "PLEASE WAIT... [3 / 3]", "TOURNAMENT UPLOADED!"}));
    const std::optional<LocalServer::TournamentRow> made = local.server.ReadTournament(1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "ALPS CUP");
    EXPECT_EQ(made->cCount, 2);
    EXPECT_EQ(made->creatorUid, uid);
    // The hills went up under the tournament's id, each with its index, in the order picked.
    std::vector<std::string> hillQueries;
    // Only accepted requests that carry a tournament id after another parameter count as hill
    // uploads.
    for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
        if (row.query.find("&tid=") != std::string::npos && row.verdict == "ok") hillQueries.push_back(row.query);
    // Fatal, because the loop below indexes both entries.
    ASSERT_EQ(hillQueries.size(), 2u);
    std::unique_ptr<Store> store = Store::Open(folder);
    // The current store is a bare pointer to an object this function owns, so it is cleared again
    // before that object goes.
    Store::SetCurrent(store.get());
    for (int hid = 0; hid < 2; ++hid) {
        EXPECT_NE(hillQueries[static_cast<size_t>(hid)].find("tid=" + std::to_string(made->tid) +
                                                             "&hid=" + std::to_string(hid)),
                  std::string::npos)
            << hillQueries[static_cast<size_t>(hid)];
        const std::optional<LocalServer::TournamentHillRow> hill = local.server.ReadTournamentHill(made->tid, hid);
        // Not an ASSERT, which would return at once and skip clearing the current store.
        if (!hill) {
            ADD_FAILURE() << "no hill " << hid;
            continue;
        }
        // Matching sizes by index shows that the picking order survived the upload.
        EXPECT_EQ(hill->hs, HillsData::LoadHillProperties(picked[hid].type, picked[hid].CID, picked[hid].HID, false)
                                .construction.hill_size)
            << hid;
    }
    Store::SetCurrent(nullptr);
    // 5000 less the 1000 named in the question, read from the server's wallet.
    EXPECT_EQ(local.server.ReadWallet(uid)->coins, 4000);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineTournamentFormTest, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
