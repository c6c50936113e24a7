// Synchronization against the local test server, as the request log shows it: what each request
// of the pushed data sends, the statuses the start-up's requests report, and the per-scene
// schedule with the home scene's timers on the game clock.
#include "online/sync/synchronization.h"

#include "app/scenes/scene_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "server/scripts/script_table.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;
using testing::UnorderedElementsAre;

constexpr int BuildIndex = 29;
constexpr const char* Uid = "dev 7_123456_2026-12-29_07:40:00";
constexpr const char* Did = "dev+7";

// The game's persistent objects as the start-up makes them, over scenes without content, with the
// online services installed as the game installs them; the client points at the test server.
class SynchronizationTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->SetFrameTime(1.0f / 60);
        GlobalVariables::SetServerConfig(ReadServerConfig(local.ConfigFile()).config);
        store->SetInt("VERSION_BUILD_INDEX", BuildIndex);
        GlobalVariables::SetUIDR(Uid);
        GlobalVariables::SetDeviceUID(Did);
        MakeEmptyScenesWithTheirController();
        synchronization = MakeServerCom();
        InstallOnlineServices();
        engine->RunFrame();
    }
    // The scene's hooks run at the end of its first frame.
    void Load(int scene) {
        SceneManager::LoadScene(scene);
        engine->RunFrames(2);
    }
    // A request waits a frame before it is sent; then every one is answered, and so is every one
    // that a reply started. Frames run far faster than a reply comes, so the game clock stands
    // still meanwhile.
    void LetRequestsEnd() { ASSERT_TRUE(PumpUntilRequestsEnd(*engine)); }
    void RunUntilGameTime(double seconds) {
        while (Time::GameTime() < seconds) engine->RunFrame();
    }
    std::vector<int> StatusesOf(const std::function<void(ServiceHooks::RequestStatus)>& start) {
        std::vector<int> statuses;
        start([&statuses](int status) { statuses.push_back(status); });
        PumpFramesUntil(*engine, [&] { return !statuses.empty() && statuses.back() == ServiceHooks::RequestEnded; });
        return statuses;
    }

    // The scripts asked for, oldest first, without the chat's poll, which runs from the first
    // home scene on by a clock of its own (chat_requests_test.cpp).
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent = local.Scripts();
        std::erase(sent, std::string(Scripts::ChatNotification));
        return sent;
    }

    LocalServerRun local;
    Synchronization* synchronization = nullptr;
};

TEST_F(SynchronizationTest, EachRequestSendsItsParametersInOrderWithTheFormBody) {
    const std::string ids = "buildIndex=29&uid=" + std::string(Uid) + "&did=" + Did;
    const struct {
        std::function<Routine()> request;
        std::string_view script;
        std::string query;
    } cases[] = {
        {[&] { return synchronization->GetGameDataIE({}); }, Scripts::GameData, ids},
        {[&] { return synchronization->GetGameDataSIE({}); }, Scripts::GameDataAwards, ids},
        {[&] { return synchronization->GetMessages(); }, Scripts::Messages, ""},
        {[&] { return synchronization->GetDuelPlayersCountEnum(); }, Scripts::DuelPlayersCount, "build_index=29"},
    };
    for (const auto& c : cases) {
        synchronization->StartCoroutine(c.request());
        LetRequestsEnd();
        const std::vector<LocalServer::RequestLogRow> log = local.server.RequestLog();
        ASSERT_FALSE(log.empty()) << c.script;
        EXPECT_EQ(log.back().script, c.script);
        EXPECT_EQ(log.back().query, c.query) << c.script;
        EXPECT_EQ(log.back().bodySize, 14) << "myField=myData";
        EXPECT_EQ(log.back().verdict, "ok") << c.script;
    }
    EXPECT_EQ(local.server.RequestLog().size(), std::size(cases));
}

TEST_F(SynchronizationTest, ThePrefsCheckIsSignedOverTheTextsBeforeTheyAreEscaped) {
    ProfileLoaded::SJP_default.MSP.name = "ÅSA LÖV & CO=1";
    // The score is the sum of the records on the built-in hills, sent in the C locale.
    const Hill_IDS& venue = GameMetaData::hill_cids().front();
    GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, venue.CID, venue.HIDs.front(), 123.5f, 0, 0);
    synchronization->PrefsChecker();
    LetRequestsEnd();

    const std::vector<LocalServer::RequestLogRow> log = local.server.RequestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].script, Scripts::PrefsChecker);
    const std::string sent = "name=ÅSA LÖV & CO=1&score=123.5&uid=" + std::string(Uid) + "&bi=29&did=" + Did + "&hash=";
    EXPECT_EQ(log[0].query.substr(0, sent.size()), sent);
    EXPECT_EQ(log[0].query.size(), sent.size() + 32) << "a hex MD5";
    EXPECT_EQ(log[0].verdict, "ok") << "the server signed the same texts";
}

TEST_F(SynchronizationTest, TheStartUpRequestsReportTheirOutcomeAndThenThatTheyEnded) {
    const ServiceHooks& hooks = ServiceHooks::Current();
    EXPECT_EQ(StatusesOf(hooks.getGameData), (std::vector<int>{200, 1}));
    EXPECT_EQ(StatusesOf(hooks.getAwardResources), (std::vector<int>{200, 1}));
    local.server.SetStatus(Scripts::GameData, 500);
    EXPECT_EQ(StatusesOf(hooks.getGameData), (std::vector<int>{404, 1}));

    // Without a server both statuses come within the call, and nothing is sent.
    const size_t sent = local.server.RequestLog().size();
    GlobalVariables::SetServerConfig({});
    std::vector<int> statuses;
    hooks.getGameData([&statuses](int status) { statuses.push_back(status); });
    EXPECT_EQ(statuses, (std::vector<int>{404, 1}));
    EXPECT_EQ(HttpClient::Find()->InFlight(), 0u);
    EXPECT_EQ(local.server.RequestLog().size(), sent);
}

TEST_F(SynchronizationTest, WhileOfflineNoSceneLoadStartsARequest) {
    GlobalVariables::SetOffline(true);
    for (int scene = 0; scene <= ScenesNumeration::TCConfigScene; ++scene) Load(scene);
    LetRequestsEnd();
    EXPECT_EQ(HttpClient::Find(), nullptr);
    EXPECT_TRUE(local.Scripts().empty());
}

TEST_F(SynchronizationTest, TheHomeSceneRunsEachTimerGroupOnlyOnceItsTimeHasCome) {
    // The timers start run out: the first home scene load runs all three groups. The score
    // summary's answer asks for the current leaderboard page.
    Load(ScenesNumeration::HomeScene);
    const double firstLoad = Time::GameTime();
    LetRequestsEnd();
    EXPECT_THAT(Sent(), UnorderedElementsAre(Scripts::DuelPlayersCount, Scripts::GameData, Scripts::InventoryGet,
                                             Scripts::PrefsChecker, Scripts::AddScore, Scripts::Messages,
                                             Scripts::Records, Scripts::GetScores));

    // 10 s later a duel has been played: only the wallet refresh would be due, and that is no
    // request of this client yet.
    store->SetBool("JUST_PLAYED_ONLINE", true);
    RunUntilGameTime(firstLoad + 10);
    Load(ScenesNumeration::PlayScene);
    Load(ScenesNumeration::HomeScene);
    LetRequestsEnd();
    EXPECT_EQ(Sent().size(), 8u);
    EXPECT_FALSE(store->GetBool("JUST_PLAYED_ONLINE"));

    RunUntilGameTime(firstLoad + 31);
    Load(ScenesNumeration::HomeScene);
    LetRequestsEnd();
    ASSERT_EQ(Sent().size(), 9u);
    EXPECT_EQ(Sent().back(), Scripts::DuelPlayersCount);
}

}  // namespace
