// gen.php issues a custom trophy code only against an unused payment of the shop's price of the
// code asked for, from the account's own device with a good signature; a strict server also wants
// the pay token of the TAKE that paid. A refused request uses no payment, so the refund returns it.
#include "server/scripts/ctc_gen_script.h"
#include "engine/crypto/crypto.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace LocalServer;

namespace {

constexpr const char* Uid = "u1";
constexpr const char* Did = "d1";
// The token that CodeRequest sends by default; a payment seeded with it can be claimed on a strict
// server too.
constexpr const char* PayToken = "0123456789abcdef0123456789abcdef";

// The default config with only strictness chosen, so both modes run with the same secrets.
ServerConfig Mode(bool strict) {
    ServerConfig config;
    config.strict = strict;
    return config;
}

// The defaults describe a request that is accepted once u1 has an unused payment of 50000 with
// PayToken. A case overrides just the fields it is about. Numbers and flags are strings, so that
// malformed values can be sent as well.
struct CodeRequest {
    std::string uid = Uid;
    std::string paid = "50000";
    std::string multi = "False";
    std::string upto = "5";
    std::string did = Did;
    std::string pay = PayToken;
    bool goodHash = true;
};

// The parameter is the strict flag, and each TEST_P runs once with it off and once with it on.
// GetParam is static in GoogleTest, so it can already be called while the ServerTest base is being
// built.
class CtcGenScriptTest : public ServerTest, public ::testing::WithParamInterface<bool> {
protected:
    CtcGenScriptTest() : ServerTest(Mode(GetParam())) {
        server.SeedAccount({.uid = Uid, .did = Did}, {.coins = 0});
        server.SeedAccount({.uid = "u2", .did = "d2"}, {.coins = 0});
    }

    bool Strict() const { return GetParam(); }
    std::string Send(const CodeRequest& request) {
        const std::string secret = request.goodHash ? server.Config().secretKey : "another secret";
        // The hash joins uid, paid, multi, upto and the secret without separators: "u1", "50000",
        // "False" and "5" give "u150000False5" before the secret. The device and the pay token are
        // not part of it, so cases can change them and still carry a good hash.
        const std::string hash = Crypto::Md5Hex(request.uid + request.paid + request.multi + request.upto + secret);
        std::string query = "uid=" + request.uid + "&did=" + request.did + "&bi=120&paid=" + request.paid +
                            "&multi=" + request.multi + "&upto=" + request.upto + "&hash=" + hash;
        // An empty token leaves the parameter out altogether instead of sending it without a
        // value.
        if (!request.pay.empty()) query += "&pay=" + request.pay;
        const httplib::Result reply = PostScript(Scripts::CtcGen, query);
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
    std::string Verdict() const { return server.RequestLog().back().verdict; }
};

INSTANTIATE_TEST_SUITE_P(Modes, CtcGenScriptTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) { return mode.param ? "Strict" : "Compat"; });

// A multi code costs ten times the single code of the same upto. An upto outside 1, 5 and 30 has
// no price at all, which is what turns such a request down.
TEST(CtCodePrices, AreTheShopsOffers) {
    const struct {
        bool multi;
        int64_t upto;
        std::optional<int64_t> price;
    } offers[] = {{false, 1, 25000}, {false, 5, 50000},   {false, 30, 100000},      {true, 1, 250000},
                  {true, 5, 500000}, {true, 30, 1000000}, {false, 2, std::nullopt}, {true, 0, std::nullopt}};
    for (const auto& offer : offers) EXPECT_EQ(CtCodePrice(offer.multi, offer.upto), offer.price) << offer.upto;
}

TEST_P(CtcGenScriptTest, APaidCodeIsIssuedAgainstOnePaymentOfItsPrice) {
    // Two payments of one price that differ only in age and token, so the one used shows which
    // rule picked it.
    const int64_t older = server.SeedPayment(Uid, 500000, "tx-older");
    const int64_t newer = server.SeedPayment(Uid, 500000, "tx-newer");
    // Puts 30 seconds between payment and code, so the check on the code's time below can tell the
    // two apart.
    server.Clock().Advance(30);
    const CodeRequest request = {.paid = "500000", .multi = "True", .upto = "5", .pay = "tx-newer"};
    const std::string reply = Send(request);
    ASSERT_EQ(reply.rfind("RES:\t1\t", 0), 0u) << reply;
    // The prefix "RES:\t1\t" is 7 characters long; the rest of the reply is the code.
    const std::string code = reply.substr(7);
    EXPECT_EQ(code.size(), 12u);
    EXPECT_EQ(Verdict(), "ok");

    // Compat knows payments of one price by their age alone; strict by the token.
    const int64_t paidBy = Strict() ? newer : older;
    const std::vector<CtCodeRow> codes = server.ReadCtCodes(Uid);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].code, code);
    EXPECT_TRUE(codes[0].multi);
    EXPECT_EQ(codes[0].upto, 5);
    EXPECT_EQ(codes[0].paid, 500000);
    EXPECT_EQ(codes[0].paymentId, paidBy);
    EXPECT_GE(codes[0].at, server.ReadPayments(Uid).at(0).at + 30);
    EXPECT_LE(codes[0].at, server.Clock().Now());
    // The used payment records the script and the code it bought, and the other one must remain
    // unmarked.
    for (const PaymentRow& payment : server.ReadPayments(Uid))
        EXPECT_EQ(payment.consumedBy, payment.id == paidBy ? std::string(Scripts::CtcGen) + ":" + code : "");

    // The token's payment is used; compat still has the other one.
    EXPECT_EQ(Send(request).rfind("RES:\t1\t", 0), Strict() ? std::string::npos : 0u);
    // By now compat has used both payments. Strict has used one and still refuses the other, whose
    // token was not sent.
    EXPECT_EQ(Send(request), Reply::Lines({{"RES:", "0", "no-payment"}}));
    EXPECT_EQ(server.ReadCtCodes(Uid).size(), Strict() ? 1u : 2u);
}

TEST_P(CtcGenScriptTest, ARefusedRequestUsesNoPaymentAndTheRefundReturnsIt) {
    server.SeedPayment(Uid, 50000, PayToken);
    // The first three cases offer an amount that is not the price of the code asked for: True with
    // 5 costs 500000, not 50000. The fourth names a correct price, 25000 for upto 1, but u1 holds
    // no such payment.
    const struct {
        std::string name;
        CodeRequest request;
        std::string reason;
        bool strictOnly = false;
    } cases[] = {
        {"another price", {.paid = "25000"}, "price"},
        {"the price of another offer", {.multi = "True"}, "price"},
        {"an offer the shop does not make", {.upto = "2"}, "price"},
        {"no payment of its price", {.paid = "25000", .upto = "1"}, "no-payment"},
        {"another device", {.did = "d2"}, "other-device"},
        {"no account", {.uid = "u9"}, "no-account"},
        {"a bad hash", {.goodHash = false}, "bad-hash"},
        {"multi not True or False", {.multi = "true"}, "bad-request"},
        {"another TAKE's token", {.pay = "fedcba9876543210fedcba9876543210"}, "no-payment", true},
        {"no token", {.pay = ""}, "no-pay-token", true},
    };
    for (const auto& c : cases) {
        // Compat does not look at the token, so these requests would be accepted there and would
        // use up the payment that the refund below relies on.
        if (c.strictOnly && !Strict()) continue;
        EXPECT_EQ(Send(c.request), Reply::Lines({{"RES:", "0", c.reason}})) << c.name;
        // A bad hash is logged under its bare name, without the "refused:" in front that the other
        // reasons get.
        EXPECT_EQ(Verdict(), c.reason == "bad-hash" ? "bad-hash" : "refused:" + c.reason) << c.name;
    }
    EXPECT_TRUE(server.ReadCtCodes(Uid).empty());
    EXPECT_EQ(server.ReadPayments(Uid).at(0).consumedBy, "");

    // One second past the lifetime. The payment is still unused after all the refusals, so one
    // refund is made and the wallet goes from 0 to 50000.
    server.Clock().Advance(PaymentLifetimeSeconds + 1);
    EXPECT_EQ(server.RunRefunds(), 1);
    EXPECT_EQ(server.ReadWallet(Uid)->coins, 50000);
    // The default request matched this payment before; once refunded it can no longer buy a code,
    // or the player would have both the coins and the code.
    EXPECT_EQ(Send({}), Reply::Lines({{"RES:", "0", "no-payment"}}));
}

}  // namespace
