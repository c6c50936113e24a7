// The custom trophy code request: its signed query, the reading of the server's "RES:" answer,
// and a request the server does not grant, which the shop hears as an error.
#include "online/sync/trophy_code_request.h"

#include "engine/crypto/crypto.h"
#include "engine/net/http_client.h"
#include "foundation/settings/global_variables.h"
#include "online/sync/synchronization.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The signed text joins the raw values without separators: "u 1", "50000", "False", "5" and then
// the secret. Only the query is escaped, so the space in the uid becomes "+" and the "+" in the
// did becomes "%2B". Hashing the escaped uid would give another signature.
TEST(TrophyCodeRequest, SignsTheUserThePriceTheKindAndTheNumberWithTheSecret) {
    ServerConfig config;
    config.secretKey = "TESTSECRET012345";
    GlobalVariables::SetServerConfig(config);
    const TrophyCodeOrder order{
        .uid = "u 1", .did = "d+1", .buildIndex = 29, .paid = 50000, .multi = false, .upto = 5, .payment = ""};
    const std::string hash = Crypto::Md5Hex("u 150000False5TESTSECRET012345");
    EXPECT_EQ(TrophyCodeQuery(order), "uid=u+1&did=d%2B1&bi=29&paid=50000&multi=False&upto=5&hash=" + hash);
    // A payment is appended as "pay" behind the hash and leaves the hash as it was; an empty
    // payment adds no parameter.
    TrophyCodeOrder strict = order;
    strict.payment = "0123abcd";
    EXPECT_EQ(TrophyCodeQuery(strict), TrophyCodeQuery(order) + "&pay=0123abcd");
    // The config is global and this test has no fixture to restore it, so it is emptied for the
    // tests that follow.
    GlobalVariables::SetServerConfig({});
}

// The fields are split by tabs: the key, "1" for a grant, then the code or the reason. A line
// break and "<br />" both end the detail. The key must match whole, so "XRES:" gives no grant and
// an empty detail.
TEST(TrophyCodeRequest, OnlyAnAcceptingResRecordIsAGrant) {
    const struct {
        const char* reply;
        bool granted;
        const char* detail;
    } cases[] = {
        {"RES:\t1\tAB12-CD34\n", true, "AB12-CD34"},
        {"RES:\t1\tAB12-CD34<br />", true, "AB12-CD34"},
        {"RES:\t0\tno payment\n", false, "no payment"},
        {"OK\n", false, ""},
        {"", false, ""},
        {"XRES:\t1\tAB\n", false, ""},
    };
    for (const auto& c : cases) {
        const TrophyCodeAnswer answer = ReadTrophyCodeReply(c.reply);
        EXPECT_EQ(answer.granted, c.granted) << c.reply;
        EXPECT_EQ(answer.detail, c.detail) << c.reply;
    }
}

class TrophyCodeServerTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        GlobalVariables::SetServerConfig(ReadServerConfig(local.ConfigFile()).config);
        // The test registers no payment for this uid on the server, which is why the order is
        // refused.
        GlobalVariables::SetUIDR("uid-without-payment");
        GlobalVariables::SetDeviceUID("did-1");
        MakeEmptyScenesWithTheirController();
        synchronization = MakeServerCom();
        engine->RunFrame();
    }

    LocalServerRun local;
    Synchronization* synchronization = nullptr;
};

TEST_F(TrophyCodeServerTest, ACodeNoPaymentBoughtIsNotGranted) {
    // Stays empty until the callback runs, which tells "no answer yet" apart from every response
    // code.
    std::optional<ServerResponseCode> heard;
    synchronization->CTCGen(25000, false, 1, [&heard](ServerResponseCode code) { heard = code; });
    ASSERT_TRUE(PumpFramesUntil(*engine, [&] { return heard.has_value(); }));
    EXPECT_EQ(*heard, ServerResponseCode::ERROR);
    // A logged request shows that the error is the server's refusal and not a failed connection.
    ASSERT_FALSE(local.server.RequestLog().empty());
    const LocalServer::RequestLogRow sent = local.server.RequestLog().back();
    EXPECT_TRUE(sent.script.ends_with("ctc/user/gen.php")) << sent.script;
    // The search starts at "&paid=" and stops at "hash=", so it does not depend on the ids or on
    // the secret of the run's config.
    EXPECT_NE(sent.query.find("&paid=25000&multi=False&upto=1&hash="), std::string::npos) << sent.query;
}

}  // namespace
