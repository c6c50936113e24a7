// The payment ledger as the game meets it over HTTP: an accepted coins TAKE leaves one payment, a
// refused or retried one none; a payment no delivery used comes back after ten minutes on the
// server clock, and the next coins request answers it; the running server refunds by itself.
#include "engine/crypto/crypto.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

using namespace LocalServer;

namespace {

constexpr const char* Uid = "u1";
constexpr const char* Did = "d1";
constexpr const char* Key = "K0123456789abcdefghijklmnopqrstu";

ServerConfig Mode(bool strict) {
    ServerConfig config;
    config.strict = strict;
    return config;
}

class PaymentRequestsTest : public ServerTest, public ::testing::WithParamInterface<bool> {
protected:
    PaymentRequestsTest() : ServerTest(Mode(GetParam())) {
        server.SeedAccount({.uid = Uid, .did = Did}, {.coins = 1000});
        server.IssueSessionKey(Uid, Key);
    }

    // A coins request of `operation` signed on `signedOn` as the game signs it; a strict one
    // carries transaction id `txid`.
    std::string Coins(int operation, int coins, const WalletRow& signedOn, const std::string& txid) {
        const std::string values = std::to_string(coins) + "0" + "1" + "0" + std::to_string(operation);
        std::string query = std::string("uid=") + Uid + "&coins=" + std::to_string(coins) +
                            "&coinsAcc=0&consumableType=1&item=0&operationType=" + std::to_string(operation) +
                            "&deviceUID=" + Did +
                            "&hash=" + Crypto::HmacSha256Hex(Key, Uid + values + Did + WalletStateHash(signedOn));
        if (GetParam()) query += "&txid=" + txid;
        const httplib::Result reply = PostScript(Scripts::CoinsUpdater, query);
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
    std::string Coins(int operation, int coins, const std::string& txid = NextTxid()) {
        return Coins(operation, coins, Wallet(), txid);
    }
    static std::string NextTxid() {
        static int issued = 0;
        const std::string n = std::to_string(++issued);
        return std::string(32 - n.size(), 'a') + n;
    }
    WalletRow Wallet() const { return server.ReadWallet(Uid).value_or(WalletRow{}); }
};

constexpr int Get = 2;
constexpr int Take = 4;

INSTANTIATE_TEST_SUITE_P(Modes, PaymentRequestsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) { return mode.param ? "Strict" : "Compat"; });

TEST_P(PaymentRequestsTest, AnAcceptedTakeLeavesOnePaymentAndARefusedOrRetriedOneNone) {
    const int64_t start = server.Clock().Now();
    const WalletRow before = Wallet();
    const std::string txid = NextTxid();
    Coins(Take, 500, before, txid);
    ASSERT_EQ(Wallet().coins, 500);
    // The same TAKE again after a lost reply, then one the wallet cannot pay.
    Coins(Take, 500, before, txid);
    Coins(Take, 501);
    ASSERT_EQ(Wallet().coins, 500);

    const std::vector<PaymentRow> payments = server.ReadPayments(Uid);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].amount, 500);
    EXPECT_GE(payments[0].at, start);
    EXPECT_LE(payments[0].at, server.Clock().Now());
    EXPECT_EQ(payments[0].txid, GetParam() ? txid : "");
    EXPECT_EQ(payments[0].consumedBy, "");
}

TEST_P(PaymentRequestsTest, AnUnusedPaymentComesBackWithTheNextCoinsRequestAfterTenMinutes) {
    Coins(Take, 300);
    const WalletRow paid = Wallet();
    // The server clock runs on with the wall clock; the exact edge is the ledger's own test's.
    server.Clock().Advance(PaymentLifetimeSeconds - 60);
    EXPECT_EQ(server.RunRefunds(), 0);
    EXPECT_NE(Coins(Get, 0).find("PRP:\t700\t"), std::string::npos);

    server.Clock().Advance(61);
    // Signed on the wallet before the refund, as the game's mirror still holds it.
    const std::string reply = Coins(Get, 0, paid, NextTxid());
    EXPECT_NE(reply.find("PRP:\t1000\t"), std::string::npos) << reply;
    EXPECT_NE(reply.find("\t300\t" + std::to_string(paid.version + 1) + "\nREG:"), std::string::npos) << reply;
    EXPECT_NE(reply.find("RES:\t1"), std::string::npos) << reply;
    EXPECT_EQ(server.RunRefunds(), 0);
    EXPECT_EQ(Wallet().coins, 1000);
    EXPECT_NE(server.ReadPayments(Uid).at(0).refundedAt, 0);
}

TEST_P(PaymentRequestsTest, TheRunningServerRefundsByItself) {
    server.Stop();
    server.SeedPayment(Uid, 250);
    server.Clock().Advance(PaymentLifetimeSeconds + 1);
    ASSERT_TRUE(server.Start());
    // The tick's first pass runs as the server starts; this waits out only the thread's start.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.ReadPayments(Uid).at(0).refundedAt == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(Wallet().coins, 1250);
}

}  // namespace
