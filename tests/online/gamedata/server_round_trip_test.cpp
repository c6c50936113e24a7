// The local test server's game data, award, settings override, banner and duel count scripts,
// asked over HTTP as the game asks them, give replies the game's handlers read.
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "online/gamedata/award_resources.h"
#include "online/gamedata/banner_messages_reply.h"
#include "online/gamedata/duel_players_count_reply.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/gamedata/prefs_changer.h"
#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"
#include "profile/inventory/awards_loader.h"
#include "server/scripts/script_table.h"
#include "server/test_server.h"
#include "tests/support/store_fixture.h"
#include "ui/banners/messages_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

namespace {

// Runs a real LocalServer::TestServer for each test, fills it through its setters, asks its
// scripts over HTTP and passes the reply bodies to the game's own handlers. The checks then read
// the store and the handlers' results, so both ends have to agree on the format. Server and client
// share one secret key, which the signed request needs.
class ServerRoundTripTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        LocalServer::ServerConfig config;
        // The server may send both keys, so when SERVER_IP stays unchanged it is the game that
        // refused it and not the server that held it back.
        config.prefsAllowList = {ShadowsKey, "SERVER_IP"};
        server = std::make_unique<LocalServer::TestServer>(folder / "server.db", config);
        ASSERT_TRUE(server->Start());
        ServerConfig client;
        // The game signs with the key it is configured with. With another key than the server's,
        // the hash in the override test would not match.
        client.secretKey = server->Config().secretKey;
        GlobalVariables::SetServerConfig(client);
    }
    void TearDown() override {
        // The server's database lies in the fixture's folder, so the server is stopped and
        // destroyed before the base class tears down.
        server->Stop();
        server.reset();
        EngineStoreTest::TearDown();
    }

    // The reply body of `script` asked with `query`, with the game's form body.
    std::string Ask(std::string_view script, const std::string& query = "") {
        httplib::Client http("127.0.0.1", server->HttpPort());
        // The query arrives already escaped by RequestParameters. A second pass could turn a +
        // that stands for a space into a literal plus.
        http.set_url_encode(false);
        std::string path = std::string(LocalServer::BasePath) + std::string(script);
        if (!query.empty()) path += "?" + query;
        // The body is the same for each script; what a script is asked travels in the query.
        const httplib::Result reply = http.Post(path, "myField=myData", "application/json");
        // A failed request is recorded here, and the empty body returned below keeps the null
        // result from being read.
        EXPECT_TRUE(reply && reply->status == 200) << script;
        return reply ? reply->body : "";
    }
    static std::string GameDataQuery() {
        // The space in "u 1" has to survive escaping, since the award's code is owned by exactly
        // that uid.
        return RequestParameters().Int("buildIndex", 120).Text("uid", "u 1").Text("did", "d1").Query();
    }

    const std::string ShadowsKey = GlobalVariables::SettingKey(SettingsType::SHADOWS_QUALITY);
    std::unique_ptr<LocalServer::TestServer> server;
};

TEST_F(ServerRoundTripTest, GameDataAndAwardsReachTheStore) {
    server->SetGameData("SR_ID", "7");
    server->SetGameData("SERVER_IP", "127.0.0.1");
    server->SetGameData("BC", "1");
    server->SetGameData("DISCORD_LINK", "https://chat.test/x");
    // The double backslash sends a backslash and an n as two characters, not a line break.
    server->PutTile({.pos = 0, .tid = 31, .title = "WORLD CUP", .info2 = "players\\n", .hide = 1, .iconName = "cup"});
    server->SetCtCodeOwner("CODE1", "u 1");
    // The award hangs on the code, and the code on its owner, so it reaches the player only if the
    // owner set above is the uid that asks.
    server->PutAward({.code = "CODE1", .place = 2, .awardId = 5, .pngBase64 = "iVBORw0KGgo="});

    GameDataSymchronized::HandleResult(Ask(LocalServer::Scripts::GameData, GameDataQuery()));
    HandleAwardResources(Ask(LocalServer::Scripts::GameDataAwards, GameDataQuery()));

    EXPECT_EQ(store->GetInt("SR_ID"), 7);
    // One SR_ID from the server fills both keys.
    EXPECT_EQ(store->GetInt("DR_ID"), 7);
    EXPECT_EQ(store->GetString("SERVER_IP"), "127.0.0.1");
    EXPECT_TRUE(GameDataSymchronized::IsChatBanned());
    EXPECT_EQ(GameDataSymchronized::GetDiscordLink(), "https://chat.test/x");
    // Asserted rather than expected, because the lines below read through gmsds and its first
    // element.
    ASSERT_TRUE(GameDataSymchronized::gmsds);
    ASSERT_EQ(GameDataSymchronized::gmsds->size(), 1u);
    EXPECT_EQ(GameDataSymchronized::gmsds->front().tid, 31);
    EXPECT_EQ(GameDataSymchronized::gmsds->front().hideIcon, 1);
    EXPECT_EQ(GameDataSymchronized::gmsds->front().iconName, "cup");
    EXPECT_EQ(store->GetString(AwardsLoader::GetKey("CODE1")), "u 1");
    // The picture is kept as its Base64 text and is found again by code, place and award id
    // together.
    EXPECT_EQ(AwardsLoader::Load("CODE1", 2, 5), "iVBORw0KGgo=");
}

TEST_F(ServerRoundTripTest, OverridesTheServerMaySendChangeOnlyWhatTheGameAllows) {
    store->SetString("SERVER_IP", "127.0.0.1");
    server->AddPrefsOverride({.type = "i", .key = ShadowsKey, .value = "3", .message = "Shadows lowered"});
    server->AddPrefsOverride({.type = "s", .key = "SERVER_IP", .value = "203.0.113.9"});

    const std::string name = "Łukasz Nowak", uid = "u1", score = "12.5";
    const std::string query = RequestParameters()
                                  .Text("name", name)
                                  .Text("score", score)
                                  .Text("uid", uid)
                                  .Int("bi", 120)
                                  .Text("did", "d1")
                                  .Text("hash", RequestHash({uid, name, score}))
                                  .Query();
    ApplyPrefsChanges(Ask(LocalServer::Scripts::PrefsChecker, query));

    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::SHADOWS_QUALITY), 3);
    EXPECT_EQ(store->GetString("SERVER_IP"), "127.0.0.1");
    // Without this check, a refused request with nothing in its reply would also leave SERVER_IP
    // as it was.
    EXPECT_EQ(server->RequestLog().back().verdict, "ok");
}

TEST_F(ServerRoundTripTest, BannersAndDuelCountsReachTheStore) {
    server->PutBanner({.pos = 0, .message = "FIRST", .showtime = 4, .buildMax = 99999, .bannedPlatforms = "-1"});
    // A banner with a banned platform is still stored and counted; its ban list is stored with it
    // as text.
    server->PutBanner({.pos = 1, .message = "SECOND", .showtime = 4, .buildMax = 99999, .bannedPlatforms = "2"});
    server->SetDuelCounts({.worldCup = 12, .duelSlots = {3, 0, 5, 1}});

    StoreBannerMessages(Ask(LocalServer::Scripts::Messages));
    StoreDuelPlayersCount(Ask(LocalServer::Scripts::DuelPlayersCount, "build_index=120"));

    EXPECT_EQ(store->GetInt(MessagesManager::QuantityKey), 2);
    EXPECT_EQ(MessagesManager::ReadMessage(0).message, "FIRST");
    EXPECT_EQ(MessagesManager::ReadMessage(1).banned_platforms, "2");
    EXPECT_EQ(store->GetInt("World_Cup_players_count"), 12);
    // The slot's index ends the key: {3, 0, 5, 1} puts 3 under Duel_players_count0 and 5 under
    // Duel_players_count2.
    EXPECT_EQ(store->GetInt("Duel_players_count0"), 3);
    EXPECT_EQ(store->GetInt("Duel_players_count2"), 5);
    EXPECT_EQ(store->GetInt("Duel_players_count3"), 1);
}

}  // namespace
