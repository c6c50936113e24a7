// The cup scene's tournament against the local test server: a running tournament refreshed when
// the scene loads, its hill stored once, the player's result posted and listed, a results page
// padded to ten rows under the player's own, and attempts bought once within their limit.
#include "competition/control/result_manager.h"
#include "competition/printing/results_printer.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/hill_loader_xml.h"
#include "online/tournaments/tc_result_query.h"
#include "server/scripts/script_table.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/dialog_requests_fixture.h"
#include "ui/tournament/tc_info_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;
using HillType = DataModel::HillType;
using Att = PlayerProperties::attType;

// Each test gets a running tournament on the local server, with one hill in competition 0 and the
// player already joined. The client starts out knowing nothing but the tournament's id, so a name,
// hill or state seen later must have come from the server. A test prepares its stored results
// first, then calls OpenCup, whose scene load starts the refresh, and then reads the request log
// and the client's state.
class TournamentServerTest : public DialogRequestsTest {
protected:
    void SetUp() override {
        DialogRequestsTest::SetUp();
        GameObject* panel = GameObject::Create("TCInfo");
        // The panel is created before the cup scene is loaded and has to outlive that load, or no
        // TCInfoManager would be there to receive the refreshed tournament.
        DontDestroyOnLoad(panel);
        panel->AddComponent<TCInfoManager>();
        GameModeManager::GameModel = GameModel::Create(GameMode::TC, nullptr, std::nullopt);
        // The start is reckoned from the server's clock, not the machine's, and lies 600 before
        // its present time, so the tournament is already running when the client asks. A pack
        // holds 2 attempts and the paid limit is 2 as well, so a single purchase uses up the
        // limit.
        const int64_t now = local.server.Clock().Now();
        tid = static_cast<int>(local.server.SeedTournament({.creatorUid = "u2",
                                                            .creatorName = "BOB",
                                                            .name = "Alps",
                                                            .startUtc = now - 600,
                                                            .scDur = 60,
                                                            .cCount = 3,
                                                            .worksFrom = "00:00",
                                                            .worksTo = "00:00",
                                                            .tickets = 10,
                                                            .attemptsFree = 3,
                                                            .attemptsPaid = 2,
                                                            .attemptCost = 100,
                                                            .attemptQuant = 2,
                                                            .seasonId = -1}));
        local.server.SeedTournamentHill({.tid = tid,
                                         .hid = 0,
                                         .hillUid = "h-1",
                                         .name = "Test Venue",
                                         .hs = 100,
                                         .creatorName = "BOB",
                                         .creatorUid = "u2",
                                         .xml = HillSerialization::SerializeSimple(SmallVenue())});
        local.server.JoinTournamentAs(tid, Uid, "ANN & CO");
        // Set after seeding, because the id is known only once the server has returned it.
        Synchronization::SetCT(CustomTournamentConfig(tid));
    }
    // The cup's tabs and its panel's 5-second repeat ask for the results through the services'
    // hook, and every wait for the server lets game seconds pass; these tests call the client's
    // fetch themselves and count its requests alone, so the hook does nothing here.
    void OpenCup() {
        ServiceHooks::Current().getKvrCupLeaderboardScores = [](bool) {};
        SceneManager::LoadScene(ScenesNumeration::KVRCup);
        Settle();
    }
    // The log's order is kept, so back() is the script's latest request and a size taken before a
    // step can be compared with one taken after it.
    std::vector<LocalServer::RequestLogRow> Sent(std::string_view script) const {
        std::vector<LocalServer::RequestLogRow> rows;
        for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
            if (row.script == script) rows.push_back(row);
        return rows;
    }
    // Another player's result, posted as that player's game posts it.
    void PostResultOf(const std::string& uid, const std::string& did, float score) {
        local.server.SeedAccount({.uid = uid, .did = did}, {.coins = 0});
        local.server.JoinTournamentAs(tid, uid, uid);
        const TCResultSender sender{.name = uid, .uid = uid, .did = did, .level = 3, .rating = 1500, .system = "Linux"};
        // The same query builder as the client's signs this result. It counts one attempt, since
        // the server does not take a result without any.
        const std::string query = TCResultQuery(sender, TCResultData(90, 88, score, 1, tid, 0, "h-1", 29), tid, 0);
        httplib::Client client("127.0.0.1", local.server.HttpPort());
        const std::string path = std::string(LocalServer::BasePath) + std::string(Scripts::TournamentMyResult);
        // The result travels in the address, and the body is only a fixed form field. A failed
        // ASSERT leaves this helper alone, so the calling test would still run on with the result
        // missing.
        ASSERT_TRUE(client.Post((path + "?" + query).c_str(), "myField=myData", "application/x-www-form-urlencoded"));
        ASSERT_EQ(Sent(Scripts::TournamentMyResult).back().verdict, "ok");
    }
    // The player's own best result of the first competition, after `attempts` attempts.
    void StoreOwnResult(int attempts) {
        // Attempts are counted one at a time, and the result is stored even when there are none.
        // StoreOwnResult(0) therefore leaves a best result on the device that the server will
        // refuse.
        for (int i = 0; i < attempts; ++i) PlayerProperties::UseAttempt(tid, 0, Att::FREE_USED);
        PlayerProperties::SetTCResult(tid, 0, 101, 99, 240, "h-1");
    }
    // These point at the match's own members. A fetch that is not silent empties the list, so ask
    // again after every fetch and keep no pointer across one.
    std::vector<CompetitorMember*> Listed() const { return GameModeManager::GameModel->match->GetPlayers(); }
    void FetchResults() {
        // The view is chosen before the fetch starts, so that the competition's results are the
        // ones asked for, not the view an earlier test left behind.
        ResultManager::view_type = ResultManager::ResultsViewType::COMPETITION;
        synchronization->GetKvrCupLeaderboardScores(false);
        Settle();
    }

    int tid = 0;
};

TEST_F(TournamentServerTest, ARunningTournamentIsRefreshedAndItsHillStoredOnce) {
    // No cup scene is open yet, so this call must send nothing. Made after OpenCup, it could not
    // be told apart from the refresh that the scene starts by itself.
    synchronization->TCRefresh();
    Settle();
    EXPECT_TRUE(Sent(Scripts::TournamentData).empty()) << "only the cup scene refreshes";
    OpenCup();
    ASSERT_EQ(Sent(Scripts::TournamentData).size(), 1u);
    EXPECT_EQ(Sent(Scripts::TournamentData)[0].bodySize, 0);
    EXPECT_EQ(Synchronization::CT.name, "Alps");
    EXPECT_EQ(Synchronization::CT.data.tid, tid);
    // Competition 0 and hill h-1 are the values the hill was seeded with in SetUp, and the bare
    // configuration did not hold that hill's id.
    EXPECT_EQ(Synchronization::CT.data.cid, 0);
    EXPECT_EQ(Synchronization::CT.data.huid, "h-1");
    EXPECT_TRUE(Synchronization::CT.data.state == 1);
    EXPECT_EQ(TCInfoManager::t, Synchronization::CT);
    EXPECT_EQ(CurrentCustomTournament::conditions().tid, tid);
    EXPECT_EQ(Sent(Scripts::TournamentHill).size(), 1u);
    // Reading the venue back from the cup's own hill slot proves that the file itself was stored,
    // not merely requested.
    EXPECT_EQ(HillLoaderXml::LoadComplex(HillLoaderXml::GetSpecialCID(HillType::KVR_CUP), HillType::KVR_CUP, true)
                  .complex_name,
              "Test Venue");
    // The tournament and hill ids are kept next to the saved file. With them in place, the second
    // refresh below asks for the data again but not for the hill.
    EXPECT_EQ(store->GetInt(Synchronization::SavedHillTidKey), tid);
    EXPECT_EQ(store->GetString(Synchronization::SavedHillUidKey), "h-1");

    synchronization->TCRefresh();
    Settle();
    EXPECT_EQ(Sent(Scripts::TournamentData).size(), 2u);
    EXPECT_EQ(Sent(Scripts::TournamentHill).size(), 1u) << "the stored hill is the competition's";
}

TEST_F(TournamentServerTest, ARefreshStartedOverARunningOneIsTheOnlyOneToGoOn) {
    OpenCup();
    // Opening the cup has already sent requests, so both counts are taken afterwards and only the
    // growth is judged.
    const size_t asked = Sent(Scripts::TournamentData).size();
    const size_t posted = Sent(Scripts::TournamentMyResult).size();
    // No frame runs between the two calls, so the second finds the first still under way. The
    // first may or may not have sent its data request by then, hence at least one more; the result
    // post comes later in a refresh, so exactly one more proves that a single refresh went on.
    synchronization->TCRefresh();
    synchronization->TCRefresh();
    Settle();
    EXPECT_GE(Sent(Scripts::TournamentData).size(), asked + 1);
    EXPECT_EQ(Sent(Scripts::TournamentMyResult).size(), posted + 1);
}

TEST_F(TournamentServerTest, MyResultIsPostedAndListedWithoutARowOfItsOwn) {
    // The result has to be stored before the scene opens, because the refresh on loading is what
    // posts it. The one attempt makes it acceptable to the server.
    StoreOwnResult(1);
    OpenCup();
    // As the cup's scene loader marks its game.
    GameModeManager::GameModel->SetOnlyResultsView(true);
    ASSERT_EQ(Sent(Scripts::TournamentMyResult).size(), 1u);
    EXPECT_EQ(Sent(Scripts::TournamentMyResult)[0].verdict, "ok");
    FetchResults();
    const std::vector<CompetitorMember*> listed = Listed();
    // The server knows one result, so the page is that row and nine empty ones. The size is
    // asserted because the lines below index into the list.
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed[0]->UID, Uid);
    EXPECT_TRUE(listed[0]->Is(Participant::PLAYER));
    EXPECT_FLOAT_EQ(listed[0]->GetResult(4).OverallScore, 240);
    for (size_t i = 1; i < listed.size(); ++i) EXPECT_TRUE(listed[i]->isEmptyModel) << i;
    // The player already stands in the page, so there must be no pinned row to show the same
    // result twice.
    EXPECT_EQ(ResultsPrinter::GetOverrided(), nullptr);
    // The table reads the slot the server's rows carry, though the cup's match has one hill.
    const PrintedTable& table = ResultsPrinter::PrintResults(ResultManager::ResultsViewType::COMPETITION,
                                                             ResultsPrinter::CurrentContext(), nullptr);
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(table.rows[0].score, "240.0");
}

TEST_F(TournamentServerTest, APageOfThreeOthersIsPaddedToTenUnderThePlayersOwnRow) {
    // The player's stored 240 would come second among 250, 230 and 210, so a page listing just
    // these three in order shows that it was not taken.
    PostResultOf("u3", "d3", 250);
    PostResultOf("u4", "d4", 230);
    PostResultOf("u5", "d5", 210);
    // No attempt counted: the server does not take this result, so the page lacks the player.
    StoreOwnResult(0);
    OpenCup();
    FetchResults();
    const std::vector<CompetitorMember*> listed = Listed();
    ASSERT_EQ(listed.size(), 10u);
    const std::vector<std::string> first{listed[0]->UID, listed[1]->UID, listed[2]->UID};
    EXPECT_EQ(first, (std::vector<std::string>{"u3", "u4", "u5"}));
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i]->isEmptyModel, i >= 3) << i;
        // Numbers run from 1 to 10 without a break, the padding rows continuing after the real
        // ones: the first empty row, at index 3, has number 4.
        EXPECT_EQ(listed[i]->GetClientID(), i + 1) << i;
    }
    const CompetitorMember* own = ResultsPrinter::GetOverrided();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->UID, Uid);
    EXPECT_TRUE(own->posUnknown);
    // The length 101 comes from the device's stored result, since the server holds none for this
    // player.
    EXPECT_FLOAT_EQ(own->GetResult(4).Length1, 101);
}

TEST_F(TournamentServerTest, AFetchWaitingForItsTurnIsReplacedByTheNextAndOnlyOneRequestGoesOut) {
    OpenCup();
    FetchResults();
    ASSERT_EQ(Sent(Scripts::TournamentLeaderboard).size(), 1u);
    const size_t rows = Listed().size();
    // Started afresh, as the end of the fetch started it, whatever time the test's pause let pass.
    SingleTimer& turn = Timers::timers.at(TimerType::KVR_CUP_RESULTS);
    // Ending and starting the timer again makes the next fetch wait its turn. Had the timer
    // already run out, the silent fetch could go out at once and there would be nothing left to
    // replace.
    turn.EndTimer();
    turn.AcivateTimer();
    synchronization->GetKvrCupLeaderboardScores(true);
    engine->RunFrames(3);
    EXPECT_EQ(Listed().size(), rows) << "a silent fetch keeps the list until the reply";
    // This call comes while the silent fetch still waits, and takes its place instead of queueing
    // behind it.
    synchronization->GetKvrCupLeaderboardScores(false);
    engine->RunFrames(3);
    EXPECT_TRUE(Listed().empty()) << "a fetch that is not silent empties the list at once";
    Settle();
    // One request is the first fetch's and one belongs to the two calls together; a third would
    // mean that the replaced fetch had gone out as well.
    EXPECT_EQ(Sent(Scripts::TournamentLeaderboard).size(), 2u);
    EXPECT_EQ(Listed().size(), 10u);
}

TEST_F(TournamentServerTest, APackIsBoughtOnceWithinTheLimitAndNeverByABannedPlayer) {
    OpenCup();
    int added = 0;
    const auto buy = [&] {
        // Each try gets its own payment of 100, the seeded price, so a refusal of the second pack
        // cannot be blamed on a missing payment.
        local.server.SeedPayment(Uid, 100);
        // The first callback only counts that the purchase went through, and the second books the
        // two attempts, so a refused purchase must leave both the counter and the stored attempts
        // unchanged.
        synchronization->BuyAtt({[&] { ++added; }, [&] { PlayerProperties::AddPaidAttempts(tid, 0, 2); }});
        Settle();
    };
    buy();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(PlayerProperties::GetAttempts(tid, 0, Att::PAID_BOUGHT), 2);
    // Two attempts are bought already, and two more would make four against a limit of two.
    buy();
    EXPECT_EQ(added, 1) << "the second pack passes the paid attempts' limit";
    EXPECT_EQ(PlayerProperties::GetAttempts(tid, 0, Att::PAID_BOUGHT), 2);
    const std::vector<LocalServer::RequestLogRow> sent = Sent(Scripts::TournamentBuyAttempts);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].verdict, "ok");
    EXPECT_EQ(sent[1].verdict, "refused:limit");
    // With this value set the purchase stops in the client: the log stays at two requests, where
    // the refused second pack had still reached the server.
    store->SetInt("BR", 1);
    buy();
    EXPECT_EQ(Sent(Scripts::TournamentBuyAttempts).size(), 2u);
    EXPECT_EQ(added, 1);
}

TEST_F(TournamentServerTest, AHomeTileOpensTheCupOnAFreshTournamentOfItsId) {
    dialogs->GetGameObject().AddComponent<ManageLevel>();
    // The tournament shown before differs in both id and name, so anything left over from it would
    // break the comparison below.
    CustomTournamentConfig shown(tid + 1);
    shown.name = "Shown before";
    Synchronization::SetCT(shown);
    ServiceHooks::Current().openCustomTournament(tid);
    // Checked before Settle, while no reply has come: the hook must put in a bare configuration at
    // once. The name Alps can arrive only with the refresh that the opened cup starts.
    EXPECT_EQ(Synchronization::CT, CustomTournamentConfig(tid));
    EXPECT_EQ(CurrentCustomTournament::conditions().tid, tid);
    Settle();
    EXPECT_TRUE(GlobalVariables::CompareScene(ScenesNumeration::KVRCup));
    EXPECT_EQ(Synchronization::CT.name, "Alps");
}

TEST_F(TournamentServerTest, ATournamentThatIsNoJsonObjectSendsThePlayerHome) {
    GameObject& services = dialogs->GetGameObject();
    // The object has to survive two scene changes, into the cup and then home, because its
    // components carry out the second and show the dialog.
    DontDestroyOnLoad(&services);
    services.AddComponent<ManageLevel>();
    OpenCup();
    const CustomTournamentConfig shown = Synchronization::CT;
    // The object's closing brace is missing, so the text does not parse. The reply is given
    // straight to the handler, which must report false for both flags and leave the shown
    // tournament as it was.
    const auto flags = synchronization->HandleResponseGetTCData(std::string("TCJSON:\t{\"tid\": 4"));
    EXPECT_EQ(flags, std::make_pair(false, false));
    EXPECT_EQ(Synchronization::CT, shown);
    Settle();
    EXPECT_TRUE(GlobalVariables::CompareScene(ScenesNumeration::HomeScene));
    EXPECT_EQ(Dialog(), "TOURNAMENT NOT AVAILABLE");
}

}  // namespace
