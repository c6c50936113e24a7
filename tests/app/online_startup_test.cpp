// The game started headless against the local test server, as `skijump --headless --frames 600
// --server-config FILE` starts it: which requests the start-up sends and in which order, the
// validation and registration of the device first; and the same run without a server config,
// which sends nothing and plays offline.
#include "engine/net/http_client.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "foundation/startup/canvas_init_manager.h"
#include "online/validation/validation_manager.h"
#include "server/scripts/script_table.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/local_server.h"
#include "tests/support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;
// The handshake's script, as the client names it and the server logs it.
constexpr std::string_view ValidationScript = ValidationManager::Script;
using testing::ElementsAre;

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
    // The scripts asked for, oldest first, without the validation's connectivity probe and the
    // chat's poll, which keeps a clock of its own (tests/app/online_chat_test.cpp).
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent = local.Scripts();
        std::erase(sent, std::string(Scripts::Probe));
        std::erase(sent, std::string(Scripts::ChatNotification));
        return sent;
    }

    LocalServerRun local;
    std::unique_ptr<LogCapture> log;
    bool transportUsed = false;
};

TEST_F(OnlineStartupTest, TheStartUpRegistersTheDeviceThenAsksForTheGameDataThenForTheAwardsItLacks) {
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
    // The first scene validates the device, then registers it in a validation of its own, before
    // anything else is asked; the second waits for each of its requests in turn.
    const std::vector<std::string> sent = Sent();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_THAT(std::vector(sent.begin(), sent.begin() + 3),
                ElementsAre(ValidationScript, ValidationScript, Scripts::RegistrationUpdater));
    const auto gameData = std::find(sent.begin(), sent.end(), Scripts::GameData);
    EXPECT_LT(gameData, std::find(sent.begin(), sent.end(), Scripts::GameDataAwards));
    EXPECT_FALSE(GlobalVariables::IsOffline());
    ExpectEveryRequestTaken();
    ExpectTheGameDataStored();
}

TEST_F(OnlineStartupTest, OnlineTheHomeSceneAsksForItsThreeTimerGroupsAndTheWallet) {
    StoreRevisionWithoutItsAwards();
    options.serverConfig = local.ConfigFile().string();
    ASSERT_EQ(RunGame(options, [this] { return AnswerWithinAFrame(); }), 0);
    EXPECT_EQ(Scenes(), (std::vector<std::string>{"Intro0Splash", "Intro1", "Intro2", "HomeScene"}));
    std::map<std::string, int> counts;
    for (const std::string& script : Sent()) ++counts[script];
    // The start-up's validation, and a handshake for each wallet exchange: the registration, the
    // start-up's refresh of the wallet, and the home scene's. The score summary's answer asks for
    // the leaderboard's current page.
    EXPECT_EQ(counts, (std::map<std::string, int>{{std::string(ValidationScript), 4},
                                                  {std::string(Scripts::RegistrationUpdater), 1},
                                                  {std::string(Scripts::CoinsUpdater), 2},
                                                  {std::string(Scripts::GameData), 2},
                                                  {std::string(Scripts::GameDataAwards), 1},
                                                  {std::string(Scripts::DuelPlayersCount), 1},
                                                  {std::string(Scripts::InventoryGet), 1},
                                                  {std::string(Scripts::PrefsChecker), 1},
                                                  {std::string(Scripts::Messages), 1},
                                                  {std::string(Scripts::AddScore), 1},
                                                  {std::string(Scripts::GetScores), 1},
                                                  {std::string(Scripts::Records), 1}}));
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
