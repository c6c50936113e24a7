// A tournament's data and hill as the cup scene reads them: every member of its settings and state
// as a JSON number or text, then the keyed records; the same wind and seed for every player; the
// password hidden by a strict server; the hill of the competition in play, named before its data.
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/tournament_play_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

using namespace LocalServer;
using namespace TournamentPlay;

namespace {

using Records = std::vector<std::vector<std::string>>;

// The members that have to be JSON strings. Any other member that arrives as a string fails the
// test, even if its text is a number.
const std::set<std::string> TextMembers = {"name",       "ctc",       "startDate", "creatorName",
                                           "creatorUID", "worksFrom", "worksTo",   "password"};

class TournamentData : public Fixture {
protected:
    // Splits the reply into records of fields. The JSON is record 0, so the keyed records start at
    // 1.
    Records Data(const std::string& uid) {
        return RecordsOf(Post(Scripts::TournamentData, "tid=" + std::to_string(tid) + "&uid=" + uid));
    }
};

TEST_F(TournamentData, SendsEveryMemberThenTheRecordsOfTheCompetitionInPlay) {
    SeedWithHills(RunningTournament());
    // Gives the competition in play a result, from which the CURRENT_LEADER record below is
    // expected.
    server.SeedTournamentResult({.tid = tid, .cid = 0, .uid = "u2", .name = "Bob", .score = 120});
    const Records records = Data("u2");
    // These stop the test at once, because the lines below index into the records.
    ASSERT_GE(records.size(), 2u);
    ASSERT_EQ(records[0].size(), 2u);
    EXPECT_EQ(records[0][0], "TCJSON:");
    const nlohmann::json json = nlohmann::json::parse(records[0][1]);
    // An exact count, so a member that is added or dropped fails here even if no expected value
    // names it.
    EXPECT_EQ(json.size(), 47u);
    for (const auto& [member, value] : json.items())
        EXPECT_EQ(value.is_string(), TextMembers.count(member) == 1) << member;
    // The tournament started ten minutes ago, at 11:50. One of the five tickets is taken, which
    // leaves 4 free. The prize pool is 2 * (100 + 50) + 1000 = 1300.
    const std::vector<std::pair<const char*, nlohmann::json>> expected = {
        {"tid", tid},
        {"name", "Night Cup"},
        {"competitionsCount", 2},
        {"activePlayers", 1},
        {"ticketsFree", 4},
        {"tickets", 5},
        {"status", 1},
        {"stateInternal", 1},
        {"startDate", "2031-01-01 11:50:00"},
        {"singleTimeMins", 30},
        {"intervalTimeBreakMins", 10},
        {"creatorName", "Ann"},
        {"creatorUID", "u1"},
        {"promoteValue", 200},
        {"prizePool", 1300},
        {"attemptsFree", 2},
        {"attemptCost", 50},
        {"attemptPaidQuant", 2},
        {"attemptsPaid", 4},
        {"currentCompetitionID", 0},
        {"cccCount", 1},
    };
    for (const auto& [member, value] : expected) EXPECT_EQ(json.at(member), value) << member;

    // Drops the JSON record, so these indexes are one lower than those in the other tests, which
    // index the whole reply.
    const Records keyed(records.begin() + 1, records.end());
    ASSERT_EQ(keyed.size(), 11u);
    EXPECT_EQ(keyed[0], (std::vector<std::string>{"HILL_UID:", "hill-0"}));
    EXPECT_EQ(keyed[1], (std::vector<std::string>{"TICKET:", "1"}));
    EXPECT_EQ(keyed[2][0], "CONDITIONS:");
    // Ten of the competition's 30 minutes have passed, so 20 minutes or 1200 seconds remain.
    EXPECT_EQ(keyed[3], (std::vector<std::string>{"NEXTACTION:", "1200"}));
    EXPECT_EQ(keyed[4][0], "SEED:");
    // After the place and the coins come two flags: 1 0 marks a reward paid in each competition, 0
    // 1 one paid for the final ranking.
    EXPECT_EQ(keyed[5], (std::vector<std::string>{"T_COINREWARD:", "1", "100", "1", "0"}));
    EXPECT_EQ(keyed[6], (std::vector<std::string>{"T_COINREWARD:", "2", "50", "1", "0"}));
    EXPECT_EQ(keyed[7], (std::vector<std::string>{"T_COINREWARD:", "1", "1000", "0", "1"}));
    EXPECT_EQ(keyed[8], (std::vector<std::string>{"CURRENT_LEADER:", "u2", "Bob"}));
    EXPECT_EQ(keyed[9], (std::vector<std::string>{"HILL_INFO:", "Hill 0", "100", "Ann", "u1"}));
    EXPECT_EQ(keyed[10], (std::vector<std::string>{"HILL_HID:", "0"}));
}

TEST_F(TournamentData, EveryPlayerGetsTheSameConditionsAndEachCompetitionItsOwn) {
    SeedWithHills(RunningTournament());
    const Records joined = Data("u2");
    const Records stranger = Data("u3");
    // u3 holds no ticket, yet still gets the data; what differs is this record, not the wind or
    // the seed.
    EXPECT_EQ(stranger[2], (std::vector<std::string>{"TICKET:", "0"}));
    EXPECT_EQ(joined[3], stranger[3]) << "conditions";
    EXPECT_EQ(joined[5], stranger[5]) << "seed";
    // Compares the whole reply including NEXTACTION, which works because the clock does not move
    // between the two requests.
    EXPECT_EQ(joined, Data("u2")) << "asked again";

    server.Clock().Advance(20 * Minute);  // the break after the first competition
    EXPECT_EQ(Data("u2")[4], (std::vector<std::string>{"NEXTACTION:", "600"}));
    // Now 40 minutes after the start: 30 of competition and 10 of break, so the second competition
    // begins at this very second.
    server.Clock().Advance(10 * Minute);
    const Records second = Data("u2");
    EXPECT_EQ(second[1], (std::vector<std::string>{"HILL_UID:", "hill-1"}));
    EXPECT_NE(second[3], joined[3]) << "conditions";
    EXPECT_NE(second[5], joined[5]) << "seed";
    EXPECT_EQ(second.back(), (std::vector<std::string>{"HILL_HID:", "1"}));
    EXPECT_EQ(nlohmann::json::parse(second[0][1]).at("currentCompetitionID"), 1);
}

TEST_F(TournamentData, CarriesTheClocksStateAtEachStage) {
    // startsIn is counted in seconds from Now, and a negative value means the tournament has
    // started already.
    struct Stage {
        const char* name;
        int64_t startsIn;
        int status, stateInternal, cid;
        std::string nextAction;
    };
    // The schedule lasts 30 + 10 + 30 = 70 minutes. At 35 minutes the break has 5 left, or 300
    // seconds; at 71 minutes the end is 60 seconds past, hence -60.
    const Stage stages[] = {
        {"announced", 15 * Minute, 0, 0, -1, "900"},
        {"running", -10 * Minute, 1, 1, 0, "1200"},
        {"in the break", -35 * Minute, 1, 2, 0, "300"},
        {"ended", -71 * Minute, 2, 0, 1, "-60"},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        TournamentRow row = RunningTournament();
        row.startUtc = Now + stage.startsIn;
        // Every stage seeds a tournament of its own, and Data asks for the one seeded last through
        // tid.
        SeedWithHills(row);
        const Records records = Data("u2");
        const nlohmann::json json = nlohmann::json::parse(records[0][1]);
        EXPECT_EQ(json.at("status"), stage.status);
        EXPECT_EQ(json.at("stateInternal"), stage.stateInternal);
        EXPECT_EQ(json.at("currentCompetitionID"), stage.cid);
        EXPECT_EQ(records[4], (std::vector<std::string>{"NEXTACTION:", stage.nextAction}));
    }
}

TEST_F(TournamentData, AnUnknownTournamentHasNoData) {
    SeedWithHills(RunningTournament());
    // This tid hides the fixture's member, so the valid tournament is never asked for in the loop.
    for (const std::string tid : {"999", "x", ""}) {
        SCOPED_TRACE(tid);
        // The game gets an empty body; the reason appears in the request log alone.
        EXPECT_EQ(Post(Scripts::TournamentData, "tid=" + tid + "&uid=u2"), "");
        EXPECT_EQ(LastVerdict(), Verdict::Refused("no-tournament"));
    }
}

struct PasswordCase {
    bool strict;
    const char* stored;
    const char* shown;
};

class TournamentPassword : public Fixture, public ::testing::WithParamInterface<PasswordCase> {
protected:
    // The mode has to be known before the base class starts the server. Mode is static because it
    // runs while the object is still being built, and GetParam can be called there since it is
    // static too.
    TournamentPassword() : Fixture(Mode()) {}
    static ServerConfig Mode() {
        ServerConfig config;
        config.strict = GetParam().strict;
        return config;
    }
};

TEST_P(TournamentPassword, IsShownAsStoredOnlyByACompatServer) {
    TournamentRow row = RunningTournament();
    row.password = GetParam().stored;
    SeedWithHills(row);
    // Asked by u3, who holds no ticket, so this is what a player sees before joining.
    const Records records = RecordsOf(Post(Scripts::TournamentData, "tid=" + std::to_string(tid) + "&uid=u3"));
    EXPECT_EQ(nlohmann::json::parse(records[0][1]).at("password"), GetParam().shown);
}

// An empty password stays empty in both modes, so hiding it never makes an open tournament look
// protected.
INSTANTIATE_TEST_SUITE_P(Modes, TournamentPassword,
                         ::testing::Values(PasswordCase{false, "abc", "abc"}, PasswordCase{true, "abc", "***"},
                                           PasswordCase{false, "", ""}, PasswordCase{true, "", ""}));

class TournamentHill : public Fixture {
protected:
    std::string Hill(const std::string& tid) { return Post(Scripts::TournamentHill, "tid=" + tid); }
    // The hill's markup is sent escaped, with its angle brackets, quotes and ampersand as
    // entities, so the test spells out the escaped text.
    std::string Expected(int64_t cid) {
        const std::string hid = std::to_string(cid);
        return Reply::Records(Reply::Nul, {{"T_ID:", std::to_string(tid)},
                                           {"HILL_ID:", hid},
                                           {"HILL_UID:", "hill-" + hid},
                                           {"HILL_DATA:", "&lt;hill n=&quot;" + hid + "&quot;&gt;&amp;&lt;/hill&gt;"}});
    }
};

TEST_F(TournamentHill, IsTheHillOfTheCompetitionInPlayNamedBeforeItsData) {
    TournamentRow row = RunningTournament();
    row.startUtc = Now + 5 * Minute;
    SeedWithHills(row);
    // The clock gives -1 as the competition before the start, but the hill sent is already that of
    // competition 0.
    EXPECT_EQ(Hill(std::to_string(tid)), Expected(0)) << "before the start";
    server.Clock().Advance(5 * Minute);
    EXPECT_EQ(Hill(std::to_string(tid)), Expected(0));
    // 40 minutes into the schedule the second competition opens. The 30 minutes added after that
    // reach the end, where the last hill is still sent.
    server.Clock().Advance(40 * Minute);
    EXPECT_EQ(Hill(std::to_string(tid)), Expected(1));
    server.Clock().Advance(30 * Minute);
    EXPECT_EQ(Hill(std::to_string(tid)), Expected(1)) << "after the end";
}

TEST_F(TournamentHill, NoTournamentOrNoHillSendsNothing) {
    // A tournament without hills next to one that has them, so a hill of the other tournament must
    // not be sent in its place.
    const int64_t noHills = server.SeedTournament(RunningTournament());
    SeedWithHills(RunningTournament());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"999", "no-tournament"}, {"x", "no-tournament"}, {std::to_string(noHills), "no-hill"}};
    for (const auto& [asked, verdict] : cases) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(Hill(asked), "");
        EXPECT_EQ(LastVerdict(), Verdict::Refused(verdict));
    }
}

}  // namespace
