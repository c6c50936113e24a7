// The tournament rows keep every column as written, a hill uploaded again replaces the one before,
// a player joins once, and a checked form becomes a row with the server's places and prize pool.
#include "competition/tournament/custom_tournament_json.h"
#include "server/tournaments/tournament_form_row.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

using namespace LocalServer;

namespace {

// Stores tournaments, their hills and their players through the server fixture or a direct
// database connection, then reads them back and compares them with what went in. SameRow leaves
// tid out of its comparison, because seeding hands it out, and FullRow supplies a filled row to
// compare. The fixture tests work on the server and on its server.db in the fixture's folder, so
// rows seeded through the one can be updated, counted or listed through the other. The last test
// needs no server: it turns a form straight into a row and checks what is copied, looked up and
// calculated.
bool SameRow(const TournamentRow& a, const TournamentRow& b) {
    return std::tie(a.creatorUid, a.creatorName, a.formJson, a.name, a.password, a.startUtc, a.scDur, a.scBreak,
                    a.cCount, a.worksFrom, a.worksTo, a.tickets, a.joinFee, a.joinFeeBase, a.attemptsFree,
                    a.attemptsPaid, a.attemptCost, a.attemptQuant, a.trialJumps, a.rMinLevel, a.rMaxLevel, a.rMinRating,
                    a.rMaxRating, a.prizePool, a.ctc, a.seasonId, a.paymentId, a.isCup, a.tidPrev, a.tidNext,
                    a.paidOutCids, a.finishedAt, a.createdAt) ==
           std::tie(b.creatorUid, b.creatorName, b.formJson, b.name, b.password, b.startUtc, b.scDur, b.scBreak,
                    b.cCount, b.worksFrom, b.worksTo, b.tickets, b.joinFee, b.joinFeeBase, b.attemptsFree,
                    b.attemptsPaid, b.attemptCost, b.attemptQuant, b.trialJumps, b.rMinLevel, b.rMaxLevel, b.rMinRating,
                    b.rMaxRating, b.prizePool, b.ctc, b.seasonId, b.paymentId, b.isCup, b.tidPrev, b.tidNext,
                    b.paidOutCids, b.finishedAt, b.createdAt);
}

// Every column differs from its default and from the others, so a swapped column shows.
TournamentRow FullRow() {
    // Two texts carry double quotes and the password has letters outside ASCII, so a value escaped
    // or re-encoded on its way through the database would no longer match. Designated initialisers
    // must follow the order in which the members are declared.
    return {.creatorUid = "u1",
            .creatorName = "Ann \"A\"",
            .formJson = "{\"name\":\"Alps\"}",
            .name = "Alps",
            .password = "zażółć",
            .startUtc = 1925035200,
            .scDur = 60,
            .scBreak = 15,
            .cCount = 3,
            .worksFrom = "08:00",
            .worksTo = "20:00",
            .tickets = 50,
            .joinFee = 120,
            .joinFeeBase = 7,
            .attemptsFree = 4,
            .attemptsPaid = 9,
            .attemptCost = 30,
            .attemptQuant = 2,
            .trialJumps = 1,
            .rMinLevel = 2,
            .rMaxLevel = 8,
            .rMinRating = 100,
            .rMaxRating = 900,
            .prizePool = 1450,
            .ctc = "CODE1",
            .seasonId = -1,
            .paymentId = 11,
            .isCup = true,
            .tidPrev = 5,
            .tidNext = 6,
            .paidOutCids = 2,
            .finishedAt = 1925099999,
            .createdAt = 1925000000};
}

class TournamentRowsTest : public ServerTest {};

TEST_F(TournamentRowsTest, ATournamentReadsBackAsSeededWithItsPayoutUpdated) {
    // The second row covers two special cases: a missing finish time must come back as missing,
    // and a createdAt of 0 leaves it to the server to fill in its own clock's time.
    TournamentRow unfinished = FullRow();
    unfinished.finishedAt.reset();
    unfinished.createdAt = 0;
    for (const TournamentRow& seeded : {FullRow(), unfinished}) {
        const int64_t tid = server.SeedTournament(seeded);
        const std::optional<TournamentRow> read = server.ReadTournament(tid);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->tid, tid);
        TournamentRow expected = seeded;
        // Now() is read after the row was stored, so the clock must still show the second at which
        // it was seeded.
        if (expected.createdAt == 0) expected.createdAt = server.Clock().Now();
        EXPECT_TRUE(SameRow(*read, expected)) << read->formJson;
    }
    EXPECT_FALSE(server.ReadTournament(999));

    Database database(folder.Path() / "server.db");
    database.Transaction([](Connection& db) {
        // Ids 1 and 2 are the ones the loop above received, in its order. The first row's payout
        // goes from 2 to 3 with a new finish time, the second's from 2 to 1 while it stays
        // unfinished, so an update that touched the wrong row would show.
        UpdateTournamentPayout(db, 1, 3, 1925100000);
        UpdateTournamentPayout(db, 2, 1, std::nullopt);
        const std::vector<TournamentRow> all = AllTournaments(db);
        // A failed ASSERT returns from the lambda only, which is enough to keep the indexing below
        // inside the vector.
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].paidOutCids, 3);
        EXPECT_EQ(all[0].finishedAt, 1925100000);
        EXPECT_EQ(all[1].paidOutCids, 1);
        EXPECT_FALSE(all[1].finishedAt);
    });
}

TEST_F(TournamentRowsTest, AHillUploadedAgainReplacesTheOneBeforeAndIsCountedOnce) {
    const TournamentHillRow first{1, 0, "h-1", "Wielka", 134, "Ann", "u1", "<hill/>"};
    // The copy keeps tid 1 and hid 0 but gets another hillUid, so the two uploads meet on the pair
    // of tid and hid and not on the hill's own id.
    TournamentHillRow again = first;
    again.hillUid = "h-2";
    again.hs = 140;
    server.SeedTournamentHill(first);
    server.SeedTournamentHill({1, 1, "h-3", "Mała", 90, "Ann", "u1", "<hill a=\"1\"/>"});
    server.SeedTournamentHill(again);
    // The same hid 0 under tournament 2 must neither replace tournament 1's hill nor add to its
    // count.
    server.SeedTournamentHill({2, 0, "h-4", "Other", 100, "Bob", "u2", ""});

    const std::optional<TournamentHillRow> read = server.ReadTournamentHill(1, 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->tid, read->hid, read->hillUid, read->name, read->hs, read->creatorName, read->creatorUid,
                       read->xml),
              std::tie(again.tid, again.hid, again.hillUid, again.name, again.hs, again.creatorName, again.creatorUid,
                       again.xml));
    EXPECT_FALSE(server.ReadTournamentHill(1, 2));
    Database database(folder.Path() / "server.db");
    database.Transaction([](Connection& db) {
        // Three uploads went to tournament 1, but two of them share hid 0, which leaves hid 0 and
        // hid 1. A tournament without hills counts as 0 rather than failing.
        EXPECT_EQ(CountTournamentHills(db, 1), 2);
        EXPECT_EQ(CountTournamentHills(db, 3), 0);
    });
}

TEST_F(TournamentRowsTest, APlayerJoinsOnceAndThePlayersListInJoiningOrder) {
    Database database(folder.Path() / "server.db");
    database.Transaction([](Connection& db) {
        // Bob is inserted first but with the later joinedAt, 200 against Ann's 100, so a list in
        // order of insertion would fail the checks below.
        EXPECT_TRUE(InsertTournamentPlayer(db, {1, "u2", "Bob", 200, 50, 4}));
        EXPECT_TRUE(InsertTournamentPlayer(db, {1, "u1", "Ann", 100, 0, 0}));
        // Tournament and uid make the duplicate, whatever the name. The insert reports false and
        // must leave the first row alone: below she is still "Ann" and still listed before Bob,
        // where a joinedAt of 300 would put her after him.
        EXPECT_FALSE(InsertTournamentPlayer(db, {1, "u1", "Ann again", 300, 50, 5}));
        EXPECT_TRUE(InsertTournamentPlayer(db, {2, "u1", "Ann", 100, 0, 0}));
        EXPECT_TRUE(HasJoined(db, 1, "u1"));
        EXPECT_FALSE(HasJoined(db, 1, "u3"));
        EXPECT_FALSE(HasJoined(db, 3, "u1"));
    });
    server.JoinTournamentAs(1, "u3", "Cid");

    const std::vector<TournamentPlayerRow> players = server.ReadTournamentPlayers(1);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].uid, "u1");
    EXPECT_EQ(players[0].name, "Ann");
    EXPECT_EQ(players[1].uid, "u2");
    EXPECT_EQ(std::tie(players[1].joinedAt, players[1].fee, players[1].paymentId), std::make_tuple(200, 50, 4));
    EXPECT_EQ(players[2].uid, "u3");
    // The join through the server passes no time, so the row carries the server clock's own.
    EXPECT_EQ(players[2].joinedAt, server.Clock().Now());
    EXPECT_TRUE(server.ReadTournamentPlayers(5).empty());
}

TEST(TournamentFormRow, AFormBecomesTheRowOfItsSettingsWithTheServersPlacesAndPrizePool) {
    CustomTournamentConfig form;
    form.name = "Alps";
    form.season_id = 0;
    form.startD = "01-01-2031";
    form.startT = "12:00";
    form.scDur = 45;
    form.scBreak = 10;
    // This is an index into TicketsByPlayersLimit, not a number of players; the row's tickets are
    // the entry it selects.
    form.playersLimit = 2;
    form.rMinLevel = 3;
    form.rMaxLevel = 7;
    form.rMinRating = 10;
    form.rMaxRating = 20;
    form.rJoinFee = 25;
    form.trialJumps = 2;
    form.attemptsFree = 5;
    form.attemptCost = 40;
    form.attemptPaidQuant = 3;
    form.attemptsPaid = 6;
    form.dayTimeStart = "08:00";
    form.dayTimeEnd = "22:00";
    // The single rewards count once for each of the cCount competitions and the final ones once:
    // (100 + 50) * 3 + 1000 = 1450, the prize pool expected below. The form itself sets no
    // prizePool.
    form.rewardsSingle = {100, 50};
    form.rewardsFinal = {1000};
    form.CTCcode = "CODE9";
    form.cCount = 3;
    form.password = "secret";

    const TournamentRow row = TournamentRowFromForm(form);
    EXPECT_EQ(std::tie(row.name, row.password, row.worksFrom, row.worksTo, row.ctc),
              std::make_tuple("Alps", "secret", "08:00", "22:00", "CODE9"));
    EXPECT_EQ(row.startUtc, 1925035200);
    // One comparison covers the numeric columns, so both lists must keep the same order.
    // joinFeeBase is the server's constant and has no counterpart set in the form.
    EXPECT_EQ(std::vector<int64_t>({row.scDur, row.scBreak, row.cCount, row.tickets, row.joinFee, row.joinFeeBase,
                                    row.attemptsFree, row.attemptsPaid, row.attemptCost, row.attemptQuant,
                                    row.trialJumps, row.rMinLevel, row.rMaxLevel, row.rMinRating, row.rMaxRating,
                                    row.prizePool, row.seasonId}),
              std::vector<int64_t>({45, 10, 3, TicketsByPlayersLimit[2], 25, TournamentJoinFeeBase, 5, 6, 40, 3, 2, 3,
                                    7, 10, 20, 1450, 0}));
    // The stored JSON must open with the upload reader and already hold the calculated pool, so
    // that it agrees with the row's column.
    const std::optional<CustomTournamentConfig> kept = ReadTournamentUpload(row.formJson);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->prizePool, 1450);
    EXPECT_EQ(kept->name, "Alps");

    form.startT = "";
    // A date without a time gives no start at all: 0, not midnight of that day.
    EXPECT_EQ(TournamentRowFromForm(form).startUtc, 0);
    // Limits 0 and 3 take their entries from the table, while -1 and 4, one step outside, must
    // give 0 tickets instead of reading past it.
    for (const auto& [limit, tickets] : std::vector<std::pair<int, int64_t>>{
             {0, TicketsByPlayersLimit[0]}, {3, TicketsByPlayersLimit[3]}, {-1, 0}, {4, 0}})
        EXPECT_EQ(TicketsForPlayersLimit(limit), tickets) << limit;
}

}  // namespace
