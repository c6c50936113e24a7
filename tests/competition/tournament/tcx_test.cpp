// The server's state of a tournament, the offline prize tables it carries, the player's stored
// result, and what the play and the printed tables take from a tournament.
#include "competition/tournament/tcx.h"
#include "competition/tournament/tc_result_data.h"
#include "competition/tournament/tournament_for_play.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TCx, ANewStateIsNotYetReceived) {
    const TCx d;
    // Comparing vectors checks the six fields in one step and prints both lists on failure.
    EXPECT_EQ(std::vector<int>({d.tid, d.cid, d.hid, d.state, d.nextAction, d.stateInternal}),
              std::vector<int>({-1, -1, -1, -1, -1, -1}));
    EXPECT_FLOAT_EQ(d.windAngle, -1);
    EXPECT_FLOAT_EQ(d.windStr, -1);
    EXPECT_EQ(d.tidPrev + d.tidNext + d.seed + d.tickets + d.ticketsLeft + d.badgesMin + d.badgesMax + d.rJoinFeeBase,
              0);
    EXPECT_FALSE(d.hasTicket || d.ratingUpdate);
    EXPECT_TRUE(d.coinsRewardsonEach.empty() && d.coinsRewardsonEnd.empty() && d.pointsRewardsonEach.empty());
    // The constructor with a number changes tid alone: once tid is back at -1, the record equals a
    // new one.
    TCx pointed(8);
    EXPECT_EQ(pointed.tid, 8);
    pointed.tid = -1;
    EXPECT_EQ(pointed, d);
}

TEST(TCx, TheStoredHillBelongsToTheCurrentCompetitionOnlyWhenAllThreeMatch) {
    TCx d(5);
    d.cid = 1;
    d.huid = "H";
    EXPECT_TRUE(d.AreTheSame(5, 1, "H"));
    // From here one argument differs at a time, so tid, cid and huid are each shown to count.
    // Letter case matters: "h" is not "H".
    EXPECT_FALSE(d.AreTheSame(6, 1, "H"));
    EXPECT_FALSE(d.AreTheSame(5, 2, "H"));
    EXPECT_FALSE(d.AreTheSame(5, 1, "h"));
    d.tickets = 50;
    d.ticketsLeft = 12;
    // Occupied tickets are the total less those left: 50 - 12 = 38.
    EXPECT_EQ(d.TicketsOccupied(), 38);
}

TEST(TCx, TheOfflinePrizeTablesGoIntoTheRewardsByPlace) {
    TCx tournament;
    tournament.ConvertTournamentAwards();
    EXPECT_EQ(tournament.coinsRewardsonEach.size(), 30u);
    EXPECT_EQ(tournament.coinsRewardsonEnd.size(), 10u);
    EXPECT_TRUE(tournament.pointsRewardsonEach.empty());
    // Places count from 1, not 0. at() throws for a missing place, where operator[] would add a
    // zero entry to the map.
    EXPECT_EQ(tournament.coinsRewardsonEach.at(1), 100);
    EXPECT_EQ(tournament.coinsRewardsonEach.at(30), 1);
    EXPECT_EQ(tournament.coinsRewardsonEnd.at(1), 1000);
    EXPECT_EQ(tournament.coinsRewardsonEnd.at(10), 100);

    TCx season;
    season.ConvertSeasonAwards();
    // Converting twice must not add up: there are still 30 entries, and place 2 still has 80
    // points, not 160.
    season.ConvertSeasonAwards();
    EXPECT_EQ(season.pointsRewardsonEach.size(), 30u);
    EXPECT_EQ(season.coinsRewardsonEach.size(), 30u);
    EXPECT_TRUE(season.coinsRewardsonEnd.empty());
    EXPECT_EQ(season.pointsRewardsonEach.at(2), 80);
    EXPECT_EQ(season.coinsRewardsonEach.at(4), 50);
}

TEST(TCResultData, KeepsItsFieldsInOrderAndPrintsOneLine) {
    const TCResultData r(120.5f, 118, 245.25f, 3, 7, 1, "H-9", 29);
    // The sum of the first two arguments, 120.5 + 118; the 245.25 after them is not part of it.
    EXPECT_FLOAT_EQ(r.totalDistance(), 238.5f);
    EXPECT_EQ(r.attempts, 3);
    EXPECT_EQ(r.build_index, 29);
    LogCapture log;
    r.Print();
    // The printed line leaves out attempts (3) and build_index (29). The capture has to exist
    // before Print runs.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"TCResultData: 120.5 : 118 : 245.25 : 7 : 1 : H-9"});
}

TEST(TournamentForPlay, TheCupJumpAndThePrintedTableReadTheirPartsOfTheTournament) {
    CustomTournamentConfig c(12);
    c.data.cid = 2;
    c.data.windAngle = 135;
    c.data.windStr = 2.5f;
    c.data.seed = 77;
    // trialJumps is a setting of the config itself, while wind, seed and cid sit in its data;
    // ConditionsOf joins the two.
    c.trialJumps = 3;
    const CustomTournamentConditions cup = ConditionsOf(c);
    EXPECT_FLOAT_EQ(cup.windAngle, 135);
    EXPECT_FLOAT_EQ(cup.windStr, 2.5f);
    EXPECT_EQ(std::vector<int>({cup.seed, cup.tid, cup.cid, cup.trialJumps}), std::vector<int>({77, 12, 2, 3}));

    c.name = "Alps";
    // Seasons are stored from 0 but shown from 1, so 0 is printed as S1.
    c.season_id = 0;
    c.cCount = 4;
    c.orderType = 1;
    c.data.leaderUID = "U1";
    c.data.badgesMin = 1;
    c.data.badgesMax = 3;
    c.data.ratingUpdate = true;
    // Gives the two coin tables entries to compare at the end; the points table stays empty and
    // must arrive empty.
    c.data.ConvertTournamentAwards();
    const TableRewards table = RewardsTableOf(c);
    EXPECT_EQ(table.nameWithSeason, "Alps (S1)");
    EXPECT_EQ(std::vector<int>({table.cCount, table.orderType, table.badgesMin, table.badgesMax}),
              std::vector<int>({4, 1, 1, 3}));
    EXPECT_EQ(table.leaderUID, "U1");
    EXPECT_TRUE(table.ratingUpdate);
    EXPECT_EQ(table.coinsRewardsonEach, c.data.coinsRewardsonEach);
    EXPECT_EQ(table.coinsRewardsonEnd, c.data.coinsRewardsonEnd);
    EXPECT_EQ(table.pointsRewardsonEach, c.data.pointsRewardsonEach);
}

}  // namespace
