// What a player cannot do to the wallet the server holds, in both server modes: buy at a price of
// their own, spend coins they do not have, sign without the session key, spend another device's
// account, replay a request, or change the wallet from a stale mirror. Nothing changes on the
// server, and the mirror ends as the server's row, whatever the client believed before.
#include "foundation/helpers/form_encoding.h"
#include "server/scripts/script_table.h"
#include "tests/online/account/account_client_fixture.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <string>

namespace {

using Result = ServerCommunication::ResultCallback;

// Each case sends through the account client and then judges the server's log row, the server's
// wallet and the mirror. The helpers here make the requests that more than one case needs.
class WalletRefusalTest : public AccountClientTest {
protected:
    // The last request again, exactly as the client sent it, with its reply applied.
    ServerResponseCode Replay() {
        // A copy, because the request sent below is logged as well and must not disturb the row
        // being rebuilt.
        const LocalServer::RequestLogRow sent = server->RequestLog().back();
        std::string query;
        // The log holds the values unescaped, so each one is cut out at '&' and '=' and escaped
        // again. At the last pair find gives npos, min makes it the query's size, and at becomes
        // size + 1, which ends the loop.
        for (size_t at = 0; at < sent.query.size();) {
            const size_t end = std::min(sent.query.find('&', at), sent.query.size());
            const std::string pair = sent.query.substr(at, end - at);
            // Without an '=' the npos + 1 wraps to 0, and the whole pair is escaped as a value.
            const size_t equals = pair.find('=');
            query += (query.empty() ? "" : "&") + pair.substr(0, equals + 1) + FormEscape(pair.substr(equals + 1));
            at = end + 1;
        }
        httplib::Client http("127.0.0.1", server->HttpPort());
        // The query is escaped already, so the HTTP client must send the path as it stands.
        http.set_url_encode(false);
        const std::string path = std::string(LocalServer::BasePath) + sent.script + "?" + query;
        const httplib::Result reply = http.Post(path, "myField=myData", "application/x-www-form-urlencoded");
        EXPECT_TRUE(reply && reply->status == 200);
        return communication->HandleRequestResult(reply ? reply->body : "");
    }
    // The arguments are the same for each call, so two calls from the same mirror make a request
    // the server logs as a duplicate. value() throws when the run ended without a result.
    ServerResponseCode Pay30() {
        return Run([&](Result r) { return communication->CoinsValue(4, 30, 0, 0, r); }).value();
    }
    // The reply of the last payment never arrived: the mirror is as it was before it.
    void LoseLastReply() { PlayerProperties::SetCoins(100); }
};

// Every TEST_P here runs twice, with the parameter false and then true.
INSTANTIATE_TEST_SUITE_P(Modes, WalletRefusalTest, ::testing::Values(false, true), ModeName);

TEST_P(WalletRefusalTest, NothingChangesOnTheServerAndTheMirrorEndsAsTheServersRow) {
    // before prepares the situation, act sends the request under test, reported is what the client
    // is told and verdict is what the server logs. A duplicate is reported as OK although the
    // wallet stays as it is. The level offered at 25 is the one the accepted changes below buy at
    // 30.
    const struct {
        std::string name;
        std::function<void()> before;
        std::function<ServerResponseCode()> act;
        ServerResponseCode reported;
        std::string verdict;
    } cases[] = {
        {"a level at its own price", [] {},
         [&] { return *Run([&](Result r) { return communication->Level(5, 1, 25, 0, r); }); },
         ServerResponseCode::ERROR, "refused:price"},
        {"attempts without the coins", [] {},
         [&] { return *Run([&](Result r) { return communication->Attempts(5, 25000, 100, 5, r); }); },
         ServerResponseCode::ERROR, "refused:too-few-coins"},
        {"a forged signature", [&] { SaveKey("a forged key of 32 characters 00"); }, [&] { return Pay30(); },
         ServerResponseCode::ERROR, "bad-hash"},
        {"another device's account",
         [&] {
             // The other account gets a valid session key, so the request is signed correctly and
             // the device is the one thing left to refuse.
             server->SeedAccount({.uid = "victim " + uid, .did = "other device"}, {.coins = 500});
             server->IssueSessionKey("victim " + uid, Key);
         },
         [&] {
             // uid also decides whose row ServerWallet reads, so it is put back before the shared
             // checks run.
             const std::string own = uid;
             uid = "victim " + own;
             GlobalVariables::SetUIDR(uid);
             SaveKey(Key);
             const ServerResponseCode code = Pay30();
             // Checked here, while uid still names the other account; the loop below compares the
             // player's own row.
             EXPECT_EQ(ServerWallet().coins, 500) << "the other device's wallet";
             uid = own;
             GlobalVariables::SetUIDR(uid);
             return code;
         },
         ServerResponseCode::ERROR, "refused:other-device"},
        {"a replay of an earlier payment", [&] { EXPECT_EQ(Pay30(), ServerResponseCode::OK); },
         [&] { return Replay(); }, ServerResponseCode::OK, "duplicate"},
        {"a payment sent again after its reply was lost",
         [&] {
             EXPECT_EQ(Pay30(), ServerResponseCode::OK);
             LoseLastReply();
         },
         [&] { return Pay30(); }, ServerResponseCode::OK, "duplicate"},
        {"a purchase from a stale mirror",
         [&] {
             // After the same lost reply a different request follows, so it cannot pass as a
             // duplicate and is refused for the outdated mirror.
             EXPECT_EQ(Pay30(), ServerResponseCode::OK);
             LoseLastReply();
         },
         [&] { return *Run([&](Result r) { return communication->Level(5, 1, 30, 0, r); }); },
         ServerResponseCode::ERROR, "refused:stale-hash"},
    };
    int player = 0;
    for (const auto& c : cases) {
        // A new player for each case, "player 1" to "player 7", so that no case starts from the
        // wallet another one left.
        BecomePlayer("player " + std::to_string(++player));
        c.before();
        // Read after the preparation, so a payment made there belongs to the starting state and
        // not to the change being looked for.
        const LocalServer::WalletRow before = ServerWallet();
        EXPECT_EQ(c.act(), c.reported) << c.name;
        EXPECT_EQ(server->RequestLog().back().verdict, c.verdict) << c.name;
        const LocalServer::WalletRow after = ServerWallet();
        EXPECT_EQ(after.coins, before.coins) << c.name;
        EXPECT_EQ(after.attempts, before.attempts) << c.name;
        EXPECT_EQ(after.skis, before.skis) << c.name;
        EXPECT_EQ(after.version, before.version) << c.name;
        ExpectMirrorOfServer(c.name);
    }
}

TEST_P(WalletRefusalTest, AcceptedChangesLeaveTheMirrorAsTheServersRow) {
    // The coins cover both purchases: 25100 - 30 = 25070 for the skis, then 25000 for 100
    // attempts, which takes the attempts from 3 to 103. The mirror must be brought level first, or
    // the first purchase would be refused as stale.
    server->SeedAccount({.uid = uid, .did = Did}, {.coins = 25100, .attempts = 3});
    MirrorServer();
    EXPECT_EQ(*Run([&](Result r) { return communication->Level(5, 1, 30, 0, r); }), ServerResponseCode::OK);
    ExpectMirrorOfServer("skis bought");
    EXPECT_EQ(ServerWallet().coins, 25070);
    EXPECT_EQ(*Run([&](Result r) { return communication->Attempts(5, 25000, 100, 5, r); }), ServerResponseCode::OK);
    ExpectMirrorOfServer("attempts bought");
    EXPECT_EQ(ServerWallet().attempts, 103);
    EXPECT_EQ(*Run([&](Result r) { return communication->CoinsValue(2, 0, 0, 0, r); }), ServerResponseCode::OK);
    // The request before this one carried an amount of 0, yet the last transaction is still the
    // price of the attempts.
    EXPECT_EQ(PlayerProperties::GetLastTransaction(), -25000);
}

}  // namespace
