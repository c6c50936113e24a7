// A player's result in a tournament: signed as the game signs it, from a registered device, by a
// player who joined and is not banned from rival play, for the competition open now, within the
// attempts allowed and the hill's reach; the best result of each player is kept.
#include "engine/crypto/crypto.h"
#include "foundation/helpers/form_encoding.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/tournament_play_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace LocalServer;
using namespace TournamentPlay;

namespace {

using Params = std::map<std::string, std::string>;

// The parameters are sent in this order, which the map, sorted by name, would lose. A parameter
// missing from this list is not sent at all.
const char* const ParamOrder[] = {"name",     "uid", "did", "level", "rating", "score",   "length1", "length2",
                                  "attempts", "bi",  "sys", "hash",  "tid",    "hill_id", "hill_uid"};

class TournamentResult : public Fixture {
protected:
    // u4 has an account and a device in order and is banned from rival play only, so the ban is
    // the one thing that can refuse its result.
    TournamentResult() { server.SeedAccount({.uid = "u4", .did = "d4", .banRival = true}, {.uid = "u4"}); }

    // A valid first attempt of u2 on the hill of competition 0, which the cases then spoil. It
    // reads tid, so the tournament has to be seeded before. The Ł in the name takes the signature
    // and the form encoding through a character outside ASCII.
    Params Jump(const std::string& score, const std::string& m1, const std::string& m2 = "100") const {
        return {{"name", "Bob Ł"},    {"uid", "u2"},         {"did", "d2"},    {"level", "7"},
                {"rating", "1510.5"}, {"score", score},      {"length1", m1},  {"length2", m2},
                {"attempts", "1"},    {"bi", "512"},         {"sys", "Linux"}, {"tid", std::to_string(tid)},
                {"hill_id", "0"},     {"hill_uid", "hill-0"}};
    }

    // The answer's fields after "RES:".
    std::vector<std::string> Send(Params params) {
        // The signature is made here, after a case has made its changes, and over the plain
        // values, not the escaped ones. A changed score or competition is thus signed correctly
        // and gets past the signature check to the one under test. A case that sets its own hash
        // keeps it.
        if (!params.count("hash"))
            params["hash"] = Crypto::Md5Hex(params["name"] + params["score"] + params["tid"] + params["hill_id"] +
                                            server.Config().secretKey);
        std::string query;
        for (const char* name : ParamOrder) {
            if (!query.empty()) query += '&';
            // A parameter the map lacks is sent with an empty value, as the lookup creates it.
            query += std::string(name) + "=" + FormEscape(params[name]);
        }
        std::vector<std::string> fields = RecordsOf(Post(Scripts::TournamentMyResult, query)).front();
        EXPECT_EQ(fields.at(0), "RES:");
        return {fields.begin() + 1, fields.end()};
    }
};

// A case names only what differs from a good jump; an empty function is skipped. The functions run
// at different times: "tournament" on the row before it is stored, "arrange" once the tournament
// has its id, and "change" on the parameters before they are signed.
struct ResultCase {
    const char* name;
    std::function<void(Params&)> change = {};
    std::function<void(TournamentRow&)> tournament = {};
    std::function<void(TestServer&, int64_t)> arrange = {};
    // Packs of two attempts bought through the game's purchase before the jump.
    int packsBought = 0;
    // Empty: stored.
    std::string refusal = {};
};

TEST_F(TournamentResult, OnlyAResultThePlayerCouldHaveMadeNowIsStored) {
    // The times show that a competition is closed at the very moment it ends: started 30 minutes
    // ago, the first ends exactly now, and started 70 minutes ago, the second does (30 + 10 + 30).
    // The hill with an HS of 100 allows 130 and refuses 130.5. Two attempts are free, so the third
    // is refused, while one pack of two raises the limit to four.
    const std::vector<ResultCase> cases = {
        {.name = "a good jump"},
        {.name = "at the hill's reach", .change = [](Params& p) { p["length2"] = "130"; }},
        {.name = "beyond it", .change = [](Params& p) { p["length2"] = "130.5"; }, .refusal = "distance"},
        {.name = "a negative distance", .change = [](Params& p) { p["length1"] = "-1"; }, .refusal = "distance"},
        {.name = "a wrong signature", .change = [](Params& p) { p["hash"] = "0"; }, .refusal = "hash"},
        {.name = "signed over another score",
         .change =
             [](Params& p) {
                 // The hash covers a score of 1 while 120.5 is sent. The other parts follow the
                 // order used in Send, and the key written here has to equal the server's, so that
                 // the score is the only difference.
                 p["hash"] = Crypto::Md5Hex(p["name"] + "1" + p["tid"] + p["hill_id"] + "localTestSecret1");
             },
         .refusal = "hash"},
        {.name = "a score that is no number",
         .change = [](Params& p) { p["score"] = "much"; },
         .refusal = "bad-number"},
        {.name = "nothing stored yet",
         .change = [](Params& p) { p["score"] = p["length1"] = p["length2"] = "0"; },
         .refusal = "no-result"},
        {.name = "no such tournament", .change = [](Params& p) { p["tid"] = "999"; }, .refusal = "no-tournament"},
        {.name = "no account", .change = [](Params& p) { p["uid"] = "u9"; }, .refusal = "unknown-player"},
        {.name = "another device", .change = [](Params& p) { p["did"] = "d3"; }, .refusal = "unknown-player"},
        {.name = "banned from rival play",
         .change = [](Params& p) { p["uid"] = "u4", p["did"] = "d4"; },
         .arrange = [](TestServer& s, int64_t tid) { s.JoinTournamentAs(tid, "u4", "Dan"); },
         .refusal = "banned"},
        {.name = "not joined", .change = [](Params& p) { p["uid"] = "u3", p["did"] = "d3"; }, .refusal = "not-joined"},
        {.name = "another competition", .change = [](Params& p) { p["hill_id"] = "1"; }, .refusal = "not-open"},
        {.name = "before the start",
         .tournament = [](TournamentRow& t) { t.startUtc = Now + 1; },
         .refusal = "not-open"},
        {.name = "in the break",
         .tournament = [](TournamentRow& t) { t.startUtc = Now - 30 * Minute; },
         .refusal = "not-open"},
        {.name = "closed outside the opening hours",
         .tournament = [](TournamentRow& t) { t.worksFrom = "13:00", t.worksTo = "20:00"; },
         .refusal = "not-open"},
        {.name = "after the end",
         .tournament = [](TournamentRow& t) { t.startUtc = Now - 70 * Minute; },
         .refusal = "not-open"},
        {.name = "no attempt counted", .change = [](Params& p) { p["attempts"] = "0"; }, .refusal = "attempts"},
        {.name = "the last free attempt", .change = [](Params& p) { p["attempts"] = "2"; }},
        {.name = "more than the free attempts",
         .change = [](Params& p) { p["attempts"] = "3"; },
         .refusal = "attempts"},
        {.name = "within the bought ones", .change = [](Params& p) { p["attempts"] = "4"; }, .packsBought = 1},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        TournamentRow row = RunningTournament();
        if (c.tournament) c.tournament(row);
        // A new tournament for each case keeps the results and bought attempts of earlier cases
        // out of this one. It has to come before "arrange" and Jump, which both use the new tid.
        SeedWithHills(row);
        if (c.arrange) c.arrange(server, tid);
        Params params = Jump("120.5", "101.5");
        if (c.change) c.change(params);
        for (int pack = 0; pack < c.packsBought; ++pack) {
            // The purchase draws on a payment, so one of the price of a pack, 50, is seeded before
            // each.
            server.SeedPayment("u2", row.attemptCost);
            EXPECT_EQ(Post(Scripts::TournamentBuyAttempts, "tid=" + std::to_string(tid) + "&uid=u2"),
                      Reply::Records(Reply::Nul, {{"RES:", "OK"}}));
        }
        const std::vector<std::string> answer = Send(params);
        const std::vector<TournamentResultRow> results = server.ReadTournamentResults(tid, 0);
        if (c.refusal.empty()) {
            EXPECT_EQ(answer, (std::vector<std::string>{"1", "stored"}));
            EXPECT_EQ(LastVerdict(), Verdict::Ok);
            ASSERT_EQ(results.size(), 1u);
            const TournamentResultRow& r = results.front();
            // The time equals Now exactly because the fixture's clock stands still. The scores and
            // distances end in .5, which a double holds exactly, so they can be compared without a
            // tolerance.
            EXPECT_EQ(std::tie(r.uid, r.name, r.score, r.m1, r.bi, r.at),
                      std::make_tuple("u2", "Bob Ł", 120.5, 101.5, int64_t{512}, Now));
            EXPECT_EQ(std::tie(r.level, r.rating), std::make_tuple(7.0, 1510.5));
        } else {
            EXPECT_EQ(answer, (std::vector<std::string>{"0", c.refusal}));
            // A wrong signature has a verdict of its own in the log, while the other refusals
            // carry their reason; the answer to the player has the same form for both, "0" and the
            // reason.
            EXPECT_EQ(LastVerdict(), c.refusal == "hash" ? std::string(Verdict::BadHash) : Verdict::Refused(c.refusal));
            EXPECT_TRUE(results.empty());
        }
    }
}

// The steps share one tournament and build on each other, so their order matters. Each is sent as
// attempt 1, which keeps all five within the free attempts.
TEST_F(TournamentResult, KeepsTheBestOfEachPlayer) {
    SeedWithHills(RunningTournament());
    // "answer" tells whether the new result replaced the old one ("stored") or the old one stayed
    // ("kept"); both come after a "1", since a weaker jump is not an error.
    struct Step {
        const char* score;
        const char* m1;
        const char* answer;
        double kept;
        double keptM1;
    };
    // The score decides first: 110 loses to 120 in spite of the longer first distance, and 130.5
    // wins with the shorter one. At equal scores the longer first distance wins, so 101 replaces
    // 100, while an identical result changes nothing.
    const Step steps[] = {
        {"120", "100", "stored", 120, 100}, {"110", "120", "kept", 120, 100},     {"120", "100", "kept", 120, 100},
        {"120", "101", "stored", 120, 101}, {"130.5", "90", "stored", 130.5, 90},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.score) + " " + step.m1);
        EXPECT_EQ(Send(Jump(step.score, step.m1)), (std::vector<std::string>{"1", step.answer}));
        const std::vector<TournamentResultRow> results = server.ReadTournamentResults(tid, 0);
        // A better result replaces the player's row and does not add a second one.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results.front().score, step.kept);
        EXPECT_EQ(results.front().m1, step.keptM1);
    }
}

}  // namespace
