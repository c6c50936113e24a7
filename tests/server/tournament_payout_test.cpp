// The prizes of a tournament: each competition's rewards to its ranking once it has closed, the
// final rewards and the badges to the standings once the tournament has ended, each a wallet
// change of its own, paid once only, in the shares the numbers of competitors and active players
// earn.
#include "server/tournaments/tournament_payout.h"
#include "competition/tournament/custom_tournament_json.h"
#include "server/scripts/script_table.h"
#include "tests/server/tournament_play_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LocalServer;
using namespace TournamentPlay;

namespace {

class TournamentPayout : public Fixture {
protected:
    // The configuration is passed through so that a derived fixture can set other thresholds for
    // the prizes; without one the defaults of ServerConfig apply.
    explicit TournamentPayout(ServerConfig config = {}) : Fixture(std::move(config)) {}

    void Result(int64_t cid, const std::string& uid, double score) {
        server.SeedTournamentResult({.tid = tid, .cid = cid, .uid = uid, .name = "P " + uid, .score = score});
    }
    // The wallet is read without a check, so the uid has to be one that was seeded with an
    // account.
    int64_t Coins(const std::string& uid) const { return server.ReadWallet(uid)->coins; }
};

// The tournament started at Now - 10 minutes, so its first competition closes at Now + 20, and the
// second runs from Now + 30 to Now + 60. The clock is moved to Now + 20 and then to Now + 70, past
// the end.
TEST_F(TournamentPayout, PaysEachCompetitionAndTheEndOnceToTheRightPlaces) {
    SeedWithHills(RunningTournament());
    Result(0, "u2", 200), Result(0, "u3", 150);
    Result(1, "u2", 100);
    const int64_t versionBefore = server.ReadWallet("u2")->version;

    server.RunTournamentPayouts();
    EXPECT_EQ(Coins("u2"), 0) << "nothing has closed";
    server.Clock().Advance(20 * Minute);
    server.RunTournamentPayouts();
    EXPECT_EQ(Coins("u2"), 100);
    EXPECT_EQ(Coins("u3"), 50);
    EXPECT_EQ(server.RunTournamentPayouts(), 0) << "paid once";
    EXPECT_EQ(server.ReadTournament(tid)->paidOutCids, 1);
    EXPECT_FALSE(server.ReadTournament(tid)->finishedAt);

    server.Clock().Advance(50 * Minute);
    // A request pays what fell due before its own work, as it refunds.
    Post(Scripts::TournamentData, "tid=" + std::to_string(tid) + "&uid=u2");
    const WalletRow winner = *server.ReadWallet("u2");
    // 100 for each of the two competitions and 1000 for the standings. u3 stays at 50, having no
    // result in the second competition and there being a final reward for the first place only.
    EXPECT_EQ(winner.coins, 100 + 100 + 1000);
    EXPECT_EQ(winner.version, versionBefore + 3) << "a wallet change for each prize";
    // The final reward is the last change, so the second competition was paid before it within the
    // same request.
    EXPECT_EQ(winner.lastTx, 1000);
    EXPECT_EQ(Coins("u3"), 50);
    EXPECT_EQ(server.RunTournamentPayouts(), 0) << "paid once";
    EXPECT_EQ(server.ReadTournament(tid)->paidOutCids, 2);
    // The tournament is marked as finished at the moment of the payout, Now + 70 minutes, not at
    // its scheduled end ten minutes earlier.
    EXPECT_EQ(server.ReadTournament(tid)->finishedAt, Now + 70 * Minute);

    // The badge does not depend on a coin reward: u3 gets one for the second place of the
    // standings without a final prize.
    for (const auto& [uid, place] : {std::pair{"u2", 1}, std::pair{"u3", 2}}) {
        SCOPED_TRACE(uid);
        const std::vector<InventoryRow> items = server.ReadInventory(uid);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].kind, "BADGE");
        EXPECT_EQ(items[0].place, place);
        EXPECT_EQ(items[0].title, "Night Cup");
    }
    server.Clock().Advance(24 * 60 * Minute);
    EXPECT_EQ(server.RunTournamentPayouts(), 0);
    EXPECT_EQ(server.ReadInventory("u2").size(), 1u);
}

// The numbers are the players needed for each share: one earns a tenth of the rewards, two earn
// half and three the whole.
ServerConfig ThreeForTheWhole() {
    ServerConfig config;
    config.tournamentPrizes.competition = {.tenPercent = 1, .halfOf = 2, .whole = 3};
    config.tournamentPrizes.tournament = {.tenPercent = 1, .halfOf = 2, .whole = 3};
    return config;
}

class TournamentPayoutShares : public TournamentPayout {
protected:
    TournamentPayoutShares() : TournamentPayout(ThreeForTheWhole()) {
        // Results may name anyone, but a prize needs a wallet to go to, so the three players get
        // accounts.
        for (const char* uid : {"p1", "p2", "p3"}) server.SeedAccount({.uid = uid, .did = uid}, {.uid = uid});
    }
};

TEST_F(TournamentPayoutShares, FewParticipantsEarnAShareAndNoBadges) {
    struct ShareCase {
        int players;
        int64_t first, second;
        size_t badges;
    };
    // Rewards 100 and 50 a competition, 1000 for the winner at the end.
    const ShareCase cases[] = {{1, 10 + 100, 0, 0}, {2, 50 + 500, 25, 0}, {3, 100 + 1000, 50, 1}};
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.players);
        TournamentRow row = RunningTournament();
        // With a single competition its close and the end of the tournament fall together at Now +
        // 20 minutes, so one run pays both kinds of prize: for two players 50 + 500 to the first.
        // u2, who joined but has no result, does not raise the share.
        row.cCount = 1;
        SeedWithHills(row);
        const std::vector<std::string> uids = {"p1", "p2", "p3"};
        std::vector<int64_t> before;
        // The rounds share the wallets, so gains are measured from here. The inventory is counted
        // as a whole, which works only while the case that earns a badge comes last.
        for (int i = 0; i < 3; ++i) before.push_back(Coins(uids[i]));
        for (int i = 0; i < c.players; ++i) Result(0, uids[i], 300 - i);
        server.Clock().Advance(20 * Minute);
        server.RunTournamentPayouts();
        EXPECT_EQ(Coins("p1") - before[0], c.first);
        EXPECT_EQ(Coins("p2") - before[1], c.second);
        EXPECT_EQ(server.ReadInventory("p1").size(), c.badges);
        // The clock goes back to Now, the moment RunningTournament counts from, so that the next
        // round's tournament is again ten minutes into its competition.
        server.Clock().Advance(-20 * Minute);
    }
}

}  // namespace
