// The four signed requests as the server hears them: the script, every parameter in its order
// with the ids escaped, the session signature over the request's fields and the state hash of
// the mirror (or the uid's MD5 for the registration), a strict client's transaction id after it,
// the registration's empty body; and what goes out, or does not, around them.
#include "online/account/account_request.h"
#include "engine/net/http_client.h"
#include "foundation/ciphers/md5_test.h"
#include "server/scripts/script_table.h"
#include "tests/online/account/account_client_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

namespace Scripts = LocalServer::Scripts;

// Each test starts a request on the client, lets the test server answer it, and compares the row
// the server logged with a query and signature built here by hand. GetParam() is true for a strict
// client and false for a compat one. The expected state hash is a fixed text, so a test that sends
// several signed requests has to restore the mirror with SetMirror between them, because each
// reply may rewrite it.
class AccountRequestTest : public AccountClientTest {
protected:
    void SetUp() override {
        AccountClientTest::SetUp();
        SetMirror();
    }
    // A reply rewrites the mirror; each request here is built from this one.
    static void SetMirror() {
        // The other two levels, SKIS and EQUIPMENT, are not set here, yet MirrorHash counts on
        // both being 0. Any value changed here must be changed in that text too, including the
        // level sum at its end.
        PlayerProperties::SetCoins(100);
        PlayerProperties::SetTrainingAttempts(3);
        PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 2);
        PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, 1);
    }
    // The mirror's state hash, made here from its values: 100 coins, 3 attempts, levels 0 2 0 1
    // and their sum 3.
    static std::string MirrorHash() { return Crypto::Md5Hex("100302013"); }
    // The decoded query the server logs: `values` after the uid, then the device, the signature
    // of `signedText` and, from a strict client, the transaction id the client sent.
    std::string Expected(const std::string& values, const std::string& signedText, bool carriesTxid) const {
        // The order is part of what is checked, since the whole string is compared. The signature
        // covers only signedText, and the transaction id follows it unsigned.
        std::string query = "uid=" + uid + values + "&deviceUID=" + Did;
        query += "&hash=" + Crypto::HmacSha256Hex(Key, signedText);
        // The id is not known in advance, so it is read back from the log. This checks its place
        // and not its value; if the client sent none, the expected text still ends in "&txid=" and
        // the comparison fails.
        if (GetParam() && carriesTxid) query += "&txid=" + SentTxid();
        return query;
    }
    std::string SentTxid() const {
        // Reads the newest row, so at least one request must have been logged, and no other may be
        // sent before the check.
        const std::string query = server->RequestLog().back().query;
        const size_t at = query.find("&txid=");
        // Skips the six characters of "&txid=" and takes the rest of the query, so the id has to
        // be the last parameter.
        return at == std::string::npos ? "" : query.substr(at + 6);
    }
};

// Runs every TEST_P of this fixture twice, once per mode.
INSTANTIATE_TEST_SUITE_P(Modes, AccountRequestTest, ::testing::Values(false, true), ModeName);

TEST_P(AccountRequestTest, EachRequestSendsItsParametersInOrderSignedWithTheSessionKey) {
    using Result = ServerCommunication::ResultCallback;
    // Made once for all three cases, which holds because SetMirror puts the same values back
    // before each.
    const std::string hash = MirrorHash();
    // The signed text joins the values in query order with no separators, between the uid and the
    // device. For the attempts, 25000, 100, 2, 5 and 5 give "25000100255"; for the coins, 30, 0,
    // 1, 0 and 4 give "300104"; for the level, 1, 30, 0 and 5 give "13005".
    const struct {
        std::string_view script;
        std::function<Routine(Result)> start;
        std::string values;
        std::string signedText;
    } cases[] = {
        {Scripts::AttemptsUpdater, [&](Result r) { return communication->Attempts(5, 25000, 100, 5, r); },
         "&buyCost=25000&howMany=100&consumableType=2&item=5&operationType=5", uid + "25000100255" + Did + hash},
        {Scripts::CoinsUpdater, [&](Result r) { return communication->CoinsValue(4, 30, 0, 0, r); },
         "&coins=30&coinsAcc=0&consumableType=1&item=0&operationType=4", uid + "300104" + Did + hash},
        {Scripts::LevelUpdater, [&](Result r) { return communication->Level(5, 1, 30, 0, r); },
         "&levelType=1&buyCost=30&valueToSet=0&operationType=5", uid + "13005" + Did + hash},
    };
    for (const auto& c : cases) {
        // The reply to the previous case may have changed the coins, attempts or levels, and the
        // next signature would then not match the fixed hash.
        SetMirror();
        Run(c.start);
        const LocalServer::RequestLogRow sent = server->RequestLog().back();
        EXPECT_EQ(sent.script, c.script);
        EXPECT_EQ(sent.query, Expected(c.values, c.signedText, true));
        EXPECT_EQ(sent.bodySize, 14) << "myField=myData";
        if (GetParam()) {
            // The id is 32 lowercase hexadecimal digits.
            EXPECT_EQ(SentTxid().size(), 32u);
            EXPECT_EQ(SentTxid().find_first_not_of("0123456789abcdef"), std::string::npos);
        }
    }
}

TEST_P(AccountRequestTest, TheRegistrationSendsAllItsValuesSignsFourOrAllAndPostsNoBody) {
    Run([&](auto r) { return communication->Registration(1, {9, 8, 7, 6, 5, 4, 3, 2, 1}, r); });
    const LocalServer::RequestLogRow sent = server->RequestLog().back();
    EXPECT_EQ(sent.script, Scripts::RegistrationUpdater);
    // All nine values travel in both modes, but a compat client signs only the first four. The
    // values are all different, so a swapped or missing one changes the text.
    const std::string data = GetParam() ? "987654321" : "9876";
    // The uid's MD5 takes the place the state hash has in the other requests, and the operation
    // type follows the values.
    const std::string signedText = uid + data + "1" + Did + MD5Test::Md5Sum(uid);
    // No transaction id is expected in either mode, unlike the other three requests.
    EXPECT_EQ(sent.query, "uid=" + uid + "&data=9,8,7,6,5,4,3,2,1&operationType=1&deviceUID=" + Did + "&deviceModel=" +
                              GlobalVariables::GetDeviceModel() + "&hash=" + Crypto::HmacSha256Hex(Key, signedText));
    EXPECT_EQ(sent.bodySize, 0);
    EXPECT_EQ(sent.verdict, "ok");
}

TEST_P(AccountRequestTest, WithoutAUsableKeyTheRequestIsSignedWithMinusOne) {
    // The key is refused, and from here on the client has no session key to sign with.
    EXPECT_FALSE(communication->SaveKeyv2({"TSRV1\tcode", "short"}));
    Run([&](auto r) { return communication->CoinsValue(2, 0, 0, 0, r); });
    // The request still goes out, signed with the text "-1" as its key. The values 0, 0, 1, 0 and
    // 2 make up "00102".
    EXPECT_EQ(server->RequestLog().back().query,
              "uid=" + uid + "&coins=0&coinsAcc=0&consumableType=1&item=0&operationType=2&deviceUID=" + Did +
                  "&hash=" + Crypto::HmacSha256Hex("-1", uid + "00102" + Did + MirrorHash()) +
                  (GetParam() ? "&txid=" + SentTxid() : ""));
    // The server computes the signature with the real key, so the two differ and it refuses.
    EXPECT_EQ(server->RequestLog().back().verdict, "bad-hash");
}

TEST_P(AccountRequestTest, ANegativePaymentOrCreditReportsErrorAndSendsNothing) {
    for (int operation : {4, 5}) {
        EXPECT_EQ(Run([&](auto r) { return communication->CoinsValue(operation, -1, 0, 0, r); }),
                  ServerResponseCode::ERROR);
    }
    // An error code alone could also come from a refusal by the server; the empty log shows that
    // the client stopped before sending.
    EXPECT_TRUE(server->RequestLog().empty());
}

TEST_P(AccountRequestTest, AStrictServersConfirmedPaymentIsTheOneADeliveryNames) {
    // The payment id is read through a static method and so is not tied to this test's component.
    // Resetting first keeps an earlier payment from showing up in the check after the refresh.
    ServerCommunication::Reset();
    Run([&](auto r) { return communication->CoinsValue(2, 0, 0, 0, r); });
    EXPECT_EQ(ServerCommunication::LastPaymentId(), "") << "a refresh pays for nothing";
    // The payment must be confirmed before its id is compared, hence the ASSERT. A compat client
    // sends no id, so there the kept one stays empty.
    ASSERT_EQ(Run([&](auto r) { return communication->CoinsValue(4, 30, 0, 0, r); }), ServerResponseCode::OK);
    EXPECT_EQ(ServerCommunication::LastPaymentId(), GetParam() ? SentTxid() : "");
}

TEST_P(AccountRequestTest, TheLogNamesTheScriptButNeverTheIdsOrTheKey) {
    // The capture has to exist before the requests run, or their lines would be missed.
    LogCapture log;
    Run([&](auto r) { return communication->CoinsValue(4, 30, 0, 0, r); });
    Run([&](auto r) { return communication->Registration(1, {0, 0, 0, 0}, r); });
    EXPECT_TRUE(log.HasLine("POST URL: coins_updater.php"));
    EXPECT_TRUE(log.HasLine("POST URL: registration_updater.php"));
    for (const std::string& secret : {uid, std::string("dev 7"), std::string(Did), std::string(Key)})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// Only builds the request and looks at it; nothing is sent. The 7 second limit lies below the 9
// seconds that an unconfirmed transaction waits.
TEST(AccountPost, EndsWithinTheConfirmationWaitAndCarriesTheFormButForTheRegistration) {
    for (const AccountScript script : {AccountScript::REGISTRATION_UPDATER, AccountScript::COINS_UPDATER,
                                       AccountScript::LEVEL_UPDATER, AccountScript::ATTEMPTS_UPDATER}) {
        const HttpRequest post = AccountPost({script, "", ""}, "http://127.0.0.1/x");
        EXPECT_EQ(post.connectTimeout, std::chrono::seconds(5));
        EXPECT_EQ(post.totalTimeout, std::chrono::seconds(7));
        EXPECT_EQ(post.body, script == AccountScript::REGISTRATION_UPDATER ? "" : "myField=myData");
    }
}

TEST_P(AccountRequestTest, StoppingTheRoutineCancelsTheRequestAndItsReplyNeverLands) {
    // The long delay makes sure the request is still unanswered when the routine is stopped.
    server->SetReplyDelay(Scripts::CoinsUpdater, std::chrono::seconds(30));
    // The callback holds a reference to this local, so it must not be called once the test has
    // returned.
    bool reported = false;
    const RoutineHandle routine = communication->StartCoroutine(
        communication->CoinsValue(4, 30, 0, 0, [&](ServerResponseCode) { reported = true; }));
    // The client may not exist in the first frames, so it is looked up again on each try. The
    // checks below use it without testing for null, which is why this is an ASSERT.
    ASSERT_TRUE(PumpFramesUntil(*engine, [] { return HttpClient::Find() && HttpClient::Find()->InFlight() == 1; }));
    communication->StopCoroutine(routine);
    engine->RunFrame();
    EXPECT_EQ(HttpClient::Find()->InFlight(), 0u);
    EXPECT_FALSE(reported);
}

}  // namespace
