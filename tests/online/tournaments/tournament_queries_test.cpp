// The queries of the player's result and of the attempt purchase, and the purchase's answer.
#include "engine/crypto/crypto.h"
#include "foundation/settings/global_variables.h"
#include "online/tournaments/attempts_purchase.h"
#include "online/tournaments/tc_result_query.h"
#include "tests/online/tournaments/tournament_reply_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TournamentQueries, TheResultIsSentAsStoredAndSignedOverNameScoreAndIds) {
    ServerConfig config;
    config.secretKey = "TESTSECRET012345";
    GlobalVariables::SetServerConfig(config);
    const TCResultSender sender{
        .name = "ANN & CO", .uid = "u 1", .did = "d+1", .level = 12, .rating = 1500, .system = "Linux"};
    const TCResultData best(120.5f, 98, 250.25f, 3, 42, 1, "h-9", 29);
    // The signature covers the name as typed, not its escaped form, then 250.25, 42, 1 and the
    // key, joined without separators. Escaping the name first would give another hash.
    const std::string hash = Crypto::Md5Hex(
        "ANN & CO250.2542"
        "1TESTSECRET012345");
    EXPECT_EQ(TCResultQuery(sender, best, 42, 1),
              "name=ANN+%26+CO&uid=u+1&did=d%2B1&level=12&rating=1500&score=250.25&length1=120.5&length2=98"
              "&attempts=3&bi=29&sys=Linux&hash=" +
                  hash + "&tid=42&hill_id=1&hill_uid=h-9");
    // The server configuration is global, so it is put back to its default; otherwise later tests
    // in the same process would sign with this key.
    GlobalVariables::SetServerConfig({});
}

TEST(TournamentQueries, ThePurchaseNamesThePaymentOnlyWhenThereIsOne) {
    // Without a payment the pay field is left out altogether, not sent empty.
    EXPECT_EQ(AttemptsPurchaseQuery(42, "u 1", ""), "tid=42&uid=u+1");
    EXPECT_EQ(AttemptsPurchaseQuery(42, "u 1", "ab12"), "tid=42&uid=u+1&pay=ab12");
}

TEST(TournamentQueries, OnlyAnExactOkAgreesToThePurchase) {
    const struct {
        std::string reply;
        bool agreed;
    } cases[] = {
        {ReplyOf({{"RES:", "OK"}}), true},
        {ReplyOf({{"INFO:", "x"}, {"XRES:", "OK"}}), true},
        {ReplyOf({{"RES:", "ok"}}), false},
        {ReplyOf({{"RES:", "OK "}}), false},
        {ReplyOf({{"RES:", "0", "no payment"}}), false},
        {"OK", false},
        {"", false},
    };
    // The answer must match to the letter, so "ok" and "OK " are refused, as is an OK without its
    // key. A key that merely ends in RES:, such as XRES:, is still accepted.
    for (const auto& c : cases) EXPECT_EQ(AttemptsPurchaseAgreed(c.reply), c.agreed) << c.reply;
}

}  // namespace
