// Buying a pack of a tournament's attempts: a player who joined and is not banned from rival play,
// for the competition open now, within the paid attempts allowed, using a payment of the pack's
// price. Only a purchase made answers "OK"; a refusal keeps the payment for its refund.
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/tournament_play_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace LocalServer;
using namespace TournamentPlay;

namespace {

// The defaults describe a purchase that succeeds: u2, the seeded tournament, one payment of 50 and
// no packs before. A case names only what differs, so a refusal can be traced to that one change.
struct BuyCase {
    const char* name;
    std::function<void(TournamentRow&)> tournament = {};
    std::string uid = "u2";
    std::string tid = {};  // empty: the tournament's
    // Payments seeded before the purchase, and packs bought before it.
    std::vector<int64_t> payments = {50};
    int packsBefore = 0;
    // Empty: bought.
    std::string refusal = {};
};

class TournamentAttempts : public Fixture {
protected:
    // A banned account, made once for the whole test. It joins each case's tournament in the loop.
    TournamentAttempts() { server.SeedAccount({.uid = "u4", .did = "d4", .banRival = true}, {.uid = "u4"}); }

    // The tid is text, so that a case can ask for a tournament other than the seeded one.
    std::string Buy(const std::string& asked, const std::string& uid) {
        return Post(Scripts::TournamentBuyAttempts, "tid=" + asked + "&uid=" + uid);
    }
};

TEST_F(TournamentAttempts, APackIsSoldOnlyWhenTheRowsAndAPaymentAllowIt) {
    const std::string ok = Reply::Records(Reply::Nul, {{"RES:", "OK"}});
    // The limit cases carry one payment more than the packs bought before, so a lack of money
    // cannot be the cause of the refusal. The last three move the start around Now: 60 seconds
    // ahead is too early, 30 minutes ago falls in the break and 70 minutes ago is past the end.
    const std::vector<BuyCase> cases = {
        {.name = "a pack"},
        {.name = "the last pack allowed", .payments = {50, 50}, .packsBefore = 1},
        {.name = "beyond the paid attempts", .payments = {50, 50, 50}, .packsBefore = 2, .refusal = "limit"},
        {.name = "no paid attempts", .tournament = [](TournamentRow& t) { t.attemptsPaid = 0; }, .refusal = "limit"},
        {.name = "free packs need no payment",
         .tournament = [](TournamentRow& t) { t.attemptCost = 0; },
         .payments = {}},
        {.name = "no payment", .payments = {}, .refusal = "no-payment"},
        {.name = "a payment of another price", .payments = {40}, .refusal = "no-payment"},
        {.name = "not joined", .uid = "u3", .refusal = "not-joined"},
        {.name = "banned from rival play", .uid = "u4", .refusal = "banned"},
        {.name = "no account", .uid = "u9", .refusal = "unknown-player"},
        {.name = "no such tournament", .tid = "999", .refusal = "no-tournament"},
        {.name = "before the start",
         .tournament = [](TournamentRow& t) { t.startUtc = Now + 60; },
         .refusal = "not-open"},
        {.name = "in the break",
         .tournament = [](TournamentRow& t) { t.startUtc = Now - 30 * Minute; },
         .refusal = "not-open"},
        {.name = "after the end",
         .tournament = [](TournamentRow& t) { t.startUtc = Now - 70 * Minute; },
         .refusal = "not-open"},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The payments the cases before left unused go back to their wallets.
        server.Clock().Advance(PaymentLifetimeSeconds + 1);
        server.RunRefunds();
        // The clock goes back by the same amount, because the start times in the cases are offsets
        // from Now.
        server.Clock().Advance(-(PaymentLifetimeSeconds + 1));
        TournamentRow row = RunningTournament();
        // The change is made before the row is seeded, so the server sees the altered tournament
        // from the first purchase on.
        if (c.tournament) c.tournament(row);
        SeedWithHills(row);
        // With u4 joined and a payment waiting, the ban is what stands in the way of its purchase.
        server.JoinTournamentAs(tid, "u4", "Dan");
        const std::string asked = c.tid.empty() ? std::to_string(tid) : c.tid;
        for (int64_t amount : c.payments) server.SeedPayment(c.uid, amount);
        // Earlier packs are bought through the script itself, each using up a payment. The
        // assertion stops the test if one fails, since the counts below would then mean nothing.
        for (int pack = 0; pack < c.packsBefore; ++pack) ASSERT_EQ(Buy(asked, c.uid), ok);
        // Taken after the earlier packs, so any difference from the later reading comes from the
        // purchase under test.
        const std::vector<PaymentRow> before = server.ReadPayments(c.uid);

        const std::string answer = Buy(asked, c.uid);
        const std::vector<PaymentRow> after = server.ReadPayments(c.uid);
        // A payment is unused while it is neither consumed nor refunded. The rows of earlier cases
        // may still be listed, which is why the checks compare counts before and after.
        const auto unused = [](const std::vector<PaymentRow>& payments) {
            return std::count_if(payments.begin(), payments.end(),
                                 [](auto& p) { return p.consumedBy.empty() && p.refundedAt == 0; });
        };
        // Read for the seeded tournament even when the case asked for "999", so a purchase
        // credited to the wrong one would show up.
        const int64_t bought = server.ReadPaidBought(tid, 0, c.uid);
        if (c.refusal.empty()) {
            EXPECT_EQ(answer, ok);
            EXPECT_EQ(LastVerdict(), Verdict::Ok);
            // A pack holds two attempts: with one pack before, the total has to be 2 * (1 + 1) =
            // 4.
            EXPECT_EQ(bought, 2 * (c.packsBefore + 1));
            // A priced pack uses up exactly one payment and a free one none.
            EXPECT_EQ(unused(after), unused(before) - (row.attemptCost > 0 ? 1 : 0));
            // The mark on a consumed payment names both the script and the tournament. After a
            // free pack no payment may carry it.
            const std::string by = std::string(Scripts::TournamentBuyAttempts) + ":" + std::to_string(tid);
            EXPECT_EQ(std::any_of(after.begin(), after.end(), [&](auto& p) { return p.consumedBy == by; }),
                      row.attemptCost > 0);
        } else {
            EXPECT_EQ(answer, Reply::Records(Reply::Nul, {{"RES:", "NO", c.refusal}}));
            EXPECT_EQ(LastVerdict(), Verdict::Refused(c.refusal));
            // A refusal leaves the earlier packs in place: after two of them the count stays at 4.
            EXPECT_EQ(bought, 2 * c.packsBefore);
            EXPECT_EQ(unused(after), unused(before));
        }
    }
}

}  // namespace
