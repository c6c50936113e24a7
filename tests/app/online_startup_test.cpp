// The game started headless against the local test server, as `skijump --headless --frames 600
// --server-config FILE` starts it: which requests the start-up sends and in which order; and the
// same run without a server config, which sends nothing and plays offline.
#include "engine/net/http_client.h"
#include "engine/ui/text.h"
#include "foundation/startup/canvas_init_manager.h"
#include "foundation/startup/intro1.h"
#include "server/scripts/script_table.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/local_server.h"
#include "tests/support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The game as installed: its first start, with the tutorial, is behind it. A local server holds
// game data to give.
class OnlineStartupTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.log = true;
        for (const auto& [key, value] : {std::pair{"SR_ID", "3"},
                                         {"SERVER_IP", "127.0.0.1"},
                                         {"SERVER_PORT", "7777"},
                                         {"BR", "0"},
                                         {"BC", "0"},
                                         {"CT_A", "1"}})
            local.server.SetGameData(key, value);
        local.server.PutTile({.pos = 0, .tid = 41, .title = "WINTER CUP", .iconName = "cup"});
        // After the first start, whose end resets the log.
        log = std::make_unique<LogCapture>();
    }
    // Headless frames run far faster than the server answers, so after each frame the run waits
    // until every request sent has been answered: the server answers within a frame, and the
    // requests in flight when the last frame ends land before the game quits.
    bool AnswerWithinAFrame() {
        HttpClient* client = HttpClient::Find();
        transportUsed = transportUsed || client;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (client && client->InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) client->Poll();
        return true;
    }
    // An earlier run learnt of a data revision whose award resources it did not get.
    void StoreRevisionWithoutItsAwards() {
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt("SR_ID", 1);
        store->Save();
    }
    // What the start-up's two replies leave in the store, read back as the next start reads it.
    void ExpectTheGameDataStored() {
        std::unique_ptr<Store> store = Store::Open(folder);
        EXPECT_EQ(store->GetInt("SR_ID"), 3);
        EXPECT_EQ(store->GetInt("DR_ID"), 3) << "the awards were taken";
        EXPECT_EQ(store->GetString("SERVER_IP"), "127.0.0.1");
        EXPECT_EQ(store->GetString("SERVER_PORT"), "7777");
        EXPECT_EQ(store->GetInt("BR"), 0);
        EXPECT_TRUE(store->HasKey("BC"));
        EXPECT_EQ(store->GetInt("CT_A"), 1);
        EXPECT_THAT(store->GetString("gmsds"), testing::HasSubstr("\"WINTER CUP\""));
    }
    void ExpectEveryRequestTaken() {
        for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
            EXPECT_EQ(row.verdict, "ok") << row.script;
    }
    std::vector<std::string> Scenes() const { return log->LinesAfter("SCENE LOADED: "); }

    LocalServerRun local;
    std::unique_ptr<LogCapture> log;
    bool transportUsed = false;
};

TEST_F(OnlineStartupTest, TheStartUpAsksForTheGameDataThenForTheAwardsItLacks) {
    StoreRevisionWithoutItsAwards();
    options.serverConfig = local.ConfigFile().string();
    // What the loading panel says while the awards download.
    std::set<std::string> said;
    ASSERT_EQ(RunGame(options,
                      [&] {
                          if (CanvasInitManager* canvas = CanvasInitManager::Find())
                              for (const Ref<Text>& label : {canvas->desc, canvas->desc1})
                                  if (Text* text = label.Get(); text && !text->GetText().empty())
                                      said.insert(text->GetText());
                          return AnswerWithinAFrame();
                      }),
              0);
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"Intro0Splash", "Intro1", "Intro2", "HomeScene"}));
    EXPECT_TRUE(said.contains("SYNC..."));
    EXPECT_TRUE(said.contains(".......")) << "the dots run up to seven";
    // The start-up scene waits for each in turn. No validation of the device exists yet, so the
    // first scene goes on offline, and the home scene asks for nothing.
    EXPECT_THAT(local.Scripts(), ElementsAre(Scripts::GameData, Scripts::GameDataAwards));
    ExpectEveryRequestTaken();
    ExpectTheGameDataStored();
}

TEST_F(OnlineStartupTest, OnceTheDeviceIsValidatedTheHomeSceneAsksForItsThreeTimerGroups) {
    StoreRevisionWithoutItsAwards();
    Intro1::startValidation = [](std::function<void(bool)> done) { done(true); };
    options.serverConfig = local.ConfigFile().string();
    ASSERT_EQ(RunGame(options, [this] { return AnswerWithinAFrame(); }), 0);
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"Intro0Splash", "Intro1", "Intro2", "HomeScene"}));

    const std::vector<std::string> sent = local.Scripts();
    ASSERT_EQ(sent.size(), 6u) << testing::PrintToString(sent);
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 2), ElementsAre(Scripts::GameData, Scripts::GameDataAwards));
    // The home scene starts its four at once; they reach the server in any order.
    EXPECT_THAT(
        std::vector(sent.begin() + 2, sent.end()),
        UnorderedElementsAre(Scripts::DuelPlayersCount, Scripts::GameData, Scripts::PrefsChecker, Scripts::Messages));
    ExpectEveryRequestTaken();
    ExpectTheGameDataStored();
}

TEST_F(OnlineStartupTest, WithoutAServerConfigNothingIsSentAndTheGamePlaysOffline) {
    ASSERT_EQ(RunGame(options, [this] { return AnswerWithinAFrame(); }), 0);
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"Intro0Splash", "Intro1", "Intro2", "HomeScene"}));
    EXPECT_TRUE(local.Scripts().empty());
    EXPECT_FALSE(transportUsed);
    EXPECT_TRUE(log->HasLine("No server is configured: the game plays offline"));
    EXPECT_FALSE(log->Contains(".php")) << "a request was logged";
}

}  // namespace
