// The pages of a tournament's results: ten rows of nineteen fields a page, a competition's
// ranking by score or the standings summed over the competitions, by points or by score as the
// tournament orders them, each row's place in the result slots the results table reads.
#include "competition/tournament/custom_tournament_json.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/tournament_play_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace LocalServer;
using namespace TournamentPlay;

namespace {

using Row = std::vector<std::string>;

// Both helpers work on the tid that SeedWithHills leaves in the fixture, so a test has to seed a
// tournament before it adds results or asks for a page.
class TournamentLeaderboard : public Fixture {
protected:
    // An empty body is turned into no rows here because RecordsOf would make one record with one
    // empty field of it, and a page without rows would then count as one row.
    std::vector<Row> Page(int page, int section, int cid) {
        const std::string body =
            Post(Scripts::TournamentLeaderboard, "page=" + std::to_string(page) + "&tid=" + std::to_string(tid) +
                                                     "&hill_id=" + std::to_string(cid) +
                                                     "&section_type=" + std::to_string(section));
        return body.empty() ? std::vector<Row>{} : RecordsOf(body);
    }

    // The row goes straight into the store without passing the checks of the result script, so
    // players without an account, such as "p10", can be ranked. Only competition, player and score
    // vary; the rest is fixed so that whole rows can be written out as expectations.
    void Result(int64_t cid, const std::string& uid, double score) {
        server.SeedTournamentResult({.tid = tid,
                                     .cid = cid,
                                     .uid = uid,
                                     .name = "P " + uid,
                                     .nation = 7,
                                     .level = 6.6,
                                     .rating = 1400.5,
                                     .m1 = 101.5,
                                     .m2 = 99,
                                     .score = score});
    }
};

TEST_F(TournamentLeaderboard, ACompetitionsRankingComesTenRowsAPageBestFirst) {
    SeedWithHills(RunningTournament());
    // Players are added from worst to best, p10 with 100 up to p21 with 111, so a page in the
    // order of insertion would fail.
    for (int i = 0; i < 12; ++i) Result(0, "p" + std::to_string(10 + i), 100 + i);
    Result(0, "u2", 50);
    Result(1, "u3", 300);  // another competition's

    const std::vector<Row> first = Page(0, 0, 0);
    ASSERT_EQ(first.size(), 10u);
    // The place stands in fields 1, 14 and 18: 1 in this row, 13 in that of u2. Field 9 holds the
    // points of the place, 100 for the first, 80 for the second and 20 for the thirteenth.
    EXPECT_EQ(first[0], (Row{"P p21", "1", "111", "111", "101.5", "99", "p21", "7", "1400.5", "100", "111", "7", "0",
                             "0", "1", "0", "0", "0", "1"}));
    EXPECT_EQ(first[1][6], "p20");
    EXPECT_EQ(first[1][9], "80");
    const std::vector<Row> second = Page(1, 0, 0);
    ASSERT_EQ(second.size(), 3u);
    // Ten rows from p21 down end with p12, so the second page opens with p11 at place 11: places
    // run on through the pages and do not start again at 1.
    EXPECT_EQ(second[0][6], "p11");
    EXPECT_EQ(second[0][14], "11");
    // A player with a wallet is ranked by the wallet's rating.
    EXPECT_EQ(second[2], (Row{"P u2", "13", "50", "50", "101.5", "99", "u2", "7", "1400.5", "20", "50", "7", "0", "1",
                              "13", "0", "0", "0", "13"}));
    EXPECT_TRUE(Page(2, 0, 0).empty());
    // The 300 of u3 would lead the first ranking if the competitions were mixed; it shows up only
    // when hill_id is 1.
    const std::vector<Row> other = Page(0, 0, 1);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0][6], "u3");
}

TEST_F(TournamentLeaderboard, TheStandingsSumPointsOrScoresAsTheTournamentOrdersThem) {
    struct Order {
        int orderType;
        std::vector<std::string> uids;
    };
    // Each round seeds a tournament of its own and SeedWithHills replaces tid, so the results of
    // the first round do not add to the sums of the second.
    for (const Order& order : {Order{0, {"b", "a", "c"}}, Order{1, {"b", "c", "a"}}}) {
        SCOPED_TRACE(order.orderType);
        TournamentRow row = RunningTournament();
        // The order is part of the stored form, so the form is read, changed and written back into
        // the row before the row is seeded.
        CustomTournamentConfig form = *ReadTournamentUpload(row.formJson);
        form.orderType = order.orderType;
        row.formJson = WriteTournamentUpload(form);
        SeedWithHills(row);
        // Points a 100 + 60, b 80 + 100, c 60 + 80; scores a 350, b 390, c 370.
        Result(0, "a", 250), Result(0, "b", 240), Result(0, "c", 230);
        Result(1, "b", 150), Result(1, "c", 140), Result(1, "a", 100);
        // Section 1 asks for the standings. The hill_id of 0 does not narrow them: the 160 points
        // of a include the 60 won in competition 1.
        const std::vector<Row> standings = Page(0, 1, 0);
        ASSERT_EQ(standings.size(), 3u);
        // The sums are the same in both rounds and only the order of the rows differs: 180, 160,
        // 140 by points gives b, a, c, while 390, 370, 350 by score gives b, c, a.
        const std::map<std::string, std::pair<std::string, std::string>> sums = {
            {"a", {"160", "350"}}, {"b", {"180", "390"}}, {"c", {"140", "370"}}};
        for (size_t i = 0; i < standings.size(); ++i) {
            const Row& line = standings[i];
            EXPECT_EQ(line[6], order.uids[i]);
            EXPECT_EQ(std::make_pair(line[9], line[10]), sums.at(line[6]));
            // Field 2 repeats the summed score of field 10 in either order, also when the rows are
            // sorted by points.
            EXPECT_EQ(line[2], line[10]);
            EXPECT_EQ(line[14], std::to_string(i + 1));
            EXPECT_EQ(line[18], std::to_string(i + 1));
        }
    }
}

TEST_F(TournamentLeaderboard, AskingForNoPageSendsNothing) {
    SeedWithHills(RunningTournament());
    Result(0, "u2", 100);
    const std::string t = std::to_string(tid);
    // Each query spoils one parameter and leaves the others valid. Competitions 0 and 1 exist, so
    // hill_id 2 is the first past the end, as section 2 is past sections 0 and 1.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"page=-1&tid=" + t + "&hill_id=0&section_type=0", "page"},
        {"page=x&tid=" + t + "&hill_id=0&section_type=0", "page"},
        {"page=0&tid=" + t + "&hill_id=0&section_type=2", "section"},
        {"page=0&tid=999&hill_id=0&section_type=0", "no-tournament"},
        {"page=0&tid=" + t + "&hill_id=2&section_type=0", "competition"},
        {"page=0&tid=" + t + "&hill_id=-1&section_type=0", "competition"},
    };
    for (const auto& [query, verdict] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(Post(Scripts::TournamentLeaderboard, query), "");
        // The body is empty in each case, so the reason is read from the log, whose last entry
        // belongs to the request just posted.
        EXPECT_EQ(LastVerdict(), Verdict::Refused(verdict));
    }
}

}  // namespace
