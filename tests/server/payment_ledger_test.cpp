// The payment ledger on its own rows: a delivery uses exactly one payment of its amount, the
// oldest first, never one past its lifetime, never one used or refunded; a strict delivery's pay
// token picks its payment. The refund job gives each unused payment back once, as a wallet change.
#include "server/db/database.h"
#include "server/tables/payment_refunds.h"
#include "server/tables/payment_rows.h"
#include "server/tables/wallet_rows.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace LocalServer;

namespace {

// The tests call the ledger functions directly on a scratch database, each call in its own
// transaction. Time is passed in as seconds counted from Start, so lifetimes are tested to the
// second without waiting. Payments are added, then consumed or refunded, and the rows read back
// show which of the two happened; refunds are also followed into the wallet and its version
// history.
constexpr int64_t Start = 1'000'000;
constexpr const char* By = "ctc/user/gen.php:CODE";

class PaymentLedgerTest : public ::testing::Test {
protected:
    // Commits one piece of work and returns its result, so later calls see what earlier ones
    // stored.
    template <typename Work>
    auto Run(Work&& work) {
        return database.Transaction(work);
    }
    // An empty txid stands for a payment made without a pay token.
    int64_t Pay(std::string_view uid, int64_t amount, int64_t at, std::string_view txid = {}) {
        return Run([&](Connection& db) { return AddPayment(db, uid, amount, txid, at); });
    }
    // Without a txid the payment is chosen by player, amount and age; with one, the token must
    // match too.
    std::optional<int64_t> Consume(std::string_view uid, int64_t amount, int64_t now, std::string_view txid = {}) {
        return Run([&](Connection& db) { return ConsumePayment(db, uid, amount, By, now, txid); });
    }
    int Refund(int64_t now) {
        return Run([&](Connection& db) { return RefundDuePayments(db, now); });
    }
    std::vector<PaymentRow> Payments(std::string_view uid) {
        return Run([&](Connection& db) { return PaymentsOf(db, uid); });
    }

    // Declared before the database, which needs its path when built and is destroyed first, so the
    // file is closed before the folder goes.
    ScratchFolder folder;
    Database database{folder.Path() / "ledger.db"};
};

TEST_F(PaymentLedgerTest, ADeliveryUsesOnePaymentOfItsAmountWithinItsLifetime) {
    // The stored payment is 500 by u1 in each case, and delivery is tried at Start. Only the age,
    // the player or the amount asked for differs.
    const struct {
        std::string name;
        int64_t paidAt;
        std::string_view uid;
        int64_t amount;
        bool used;
    } cases[] = {
        {"just paid", Start, "u1", 500, true},
        {"exactly ten minutes old", Start - PaymentLifetimeSeconds, "u1", 500, true},
        {"a second older", Start - PaymentLifetimeSeconds - 1, "u1", 500, false},
        {"another amount", Start, "u1", 499, false},
        {"another player's", Start, "u2", 500, false},
    };
    for (const auto& c : cases) {
        // A fresh database for each case, so a payment left unused by one cannot satisfy the next.
        ScratchFolder own;
        Database db(own.Path() / "ledger.db");
        const int64_t id = db.Transaction([&](Connection& d) { return AddPayment(d, "u1", 500, "", c.paidAt); });
        const std::optional<int64_t> used =
            db.Transaction([&](Connection& d) { return ConsumePayment(d, c.uid, c.amount, By, Start); });
        EXPECT_EQ(used, c.used ? std::optional<int64_t>(id) : std::nullopt) << c.name;
        const PaymentRow row = db.Transaction([](Connection& d) { return PaymentsOf(d, "u1"); }).at(0);
        EXPECT_EQ(row.consumedBy, c.used ? By : "") << c.name;
        // Zero and an empty consumedBy mark a payment as not consumed.
        EXPECT_EQ(row.consumedAt, c.used ? Start : 0) << c.name;
    }
}

TEST_F(PaymentLedgerTest, PaymentsOfOnePriceAreUsedOldestFirstAndEachOnce) {
    const int64_t first = Pay("u1", 500, Start);
    const int64_t second = Pay("u1", 500, Start + 5);
    // Added last but paid between the other two, so it is row 1 when read back in order of payment
    // time. The last check shows that the deliveries of 500 left it alone.
    Pay("u1", 800, Start + 1);
    EXPECT_EQ(Consume("u1", 500, Start + 10), first);
    EXPECT_EQ(Consume("u1", 500, Start + 10), second);
    EXPECT_EQ(Consume("u1", 500, Start + 10), std::nullopt);
    EXPECT_EQ(Payments("u1").at(1).consumedBy, "");
}

TEST_F(PaymentLedgerTest, APayTokenTakesOnlyThePaymentOfItsTake) {
    Pay("u1", 500, Start, "tx-older");
    const int64_t paid = Pay("u1", 500, Start + 1, "tx-newer");
    // An unknown token must not fall back on a payment of the right amount.
    EXPECT_EQ(Consume("u1", 500, Start + 2, "tx-other"), std::nullopt);
    EXPECT_EQ(Consume("u1", 500, Start + 2, "tx-newer"), paid);
    // The token is spent, and the older payment of the same price is not taken in its place.
    EXPECT_EQ(Consume("u1", 500, Start + 2, "tx-newer"), std::nullopt);
    EXPECT_EQ(Payments("u1").at(0).txid, "tx-older");
}

TEST_F(PaymentLedgerTest, AnUnusedPaymentIsRefundedOnceAfterItsLifetimeAsANewVersion) {
    Run([](Connection& db) {
        // Starting from a negative lastTx and version 3 makes the refund's change to both visible.
        PutWallet(db, {.uid = "u1", .coins = 100, .lastTx = -500, .version = 3});
        PutWallet(db, {.uid = "u2", .coins = 7, .version = 1});
    });
    const int64_t unused = Pay("u1", 500, Start);
    Pay("u1", 300, Start);
    Pay("u2", 40, Start + 30);
    ASSERT_TRUE(Consume("u1", 300, Start + 1));

    // At exactly the lifetime a delivery could still use the payment, so nothing is refunded; one
    // second later the 500 is due. The 40 was paid 30 seconds after it and falls due at 31.
    EXPECT_EQ(Refund(Start + PaymentLifetimeSeconds), 0);
    EXPECT_EQ(Refund(Start + PaymentLifetimeSeconds + 1), 1);
    EXPECT_EQ(Refund(Start + PaymentLifetimeSeconds + 2), 0);
    EXPECT_EQ(Refund(Start + PaymentLifetimeSeconds + 31), 1);

    const WalletRow wallet = Run([](Connection& db) { return FindWallet(db, "u1"); }).value();
    // 100 plus the 500 refunded; the consumed 300 is not given back.
    EXPECT_EQ(wallet.coins, 600);
    EXPECT_EQ(wallet.lastTx, 500);
    EXPECT_EQ(wallet.version, 4);
    // The refund must also be recorded as version 4, with the hash of the wallet as it now stands.
    const WalletVersion version = Run([](Connection& db) { return FindVersion(db, "u1", 4); }).value();
    EXPECT_EQ(version.change.op, RefundChange);
    EXPECT_EQ(version.change.amount, 500);
    EXPECT_EQ(version.stateHash, WalletStateHash(wallet));
    const std::vector<PaymentRow> payments = Payments("u1");
    EXPECT_EQ(payments.at(0).id, unused);
    EXPECT_EQ(payments.at(0).refundedAt, Start + PaymentLifetimeSeconds + 1);
    EXPECT_EQ(payments.at(1).refundedAt, 0);
    // 7 plus 40, from the second refund.
    EXPECT_EQ(Run([](Connection& db) { return FindWallet(db, "u2"); })->coins, 47);
    // Refunded, it is no one's payment any more.
    EXPECT_EQ(Consume("u1", 500, Start + 1), std::nullopt);
}

}  // namespace
