// Joining a custom tournament: the server decides from its own rows (the clock, the places, the
// player's level and rating, the fee's payment) and, when strict, checks the password itself. Every
// answer lists the tournaments the player holds a ticket of, since the game replaces its joined
// list with them; a refusal adds the message the game shows.
#include "foundation/helpers/form_encoding.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace LocalServer;

namespace {

// In seconds, 1 January 2031, 12:00 UTC. Every case sets its start relative to this.
constexpr int64_t Now = 1925035200;

// Running since an hour, for a day more, with places, no requirements and no fee.
TournamentRow OpenTournament() {
    // A single competition of 1440 minutes that began an hour ago, so it ends 23 hours after Now.
    // The level and rating bounds and both parts of the fee keep their defaults, which ask for
    // nothing.
    return {.creatorUid = "u1", .password = "", .startUtc = Now - 3600, .scDur = 60 * 24, .cCount = 1, .tickets = 3};
}

// The TID records come first and are there in a refusal too. Success has no record of its own: it
// shows as the new tournament's id in the list. A refusal repeats its message in ERR and RES.
std::string Answer(const std::vector<int64_t>& joined, std::string_view refusal = {}) {
    std::vector<Reply::Record> records;
    for (int64_t tid : joined) records.push_back({"TID:", std::to_string(tid)});
    if (!refusal.empty()) {
        records.push_back({"ERR:", std::string(refusal)});
        records.push_back({"RES:", "0", std::string(refusal)});
    }
    return Reply::Escaped(Reply::Records(Reply::Nul, records));
}

// A case names just what differs from an open tournament that u2 may join; an empty function is
// skipped.
struct JoinCase {
    const char* name;
    std::function<void(TournamentRow&)> change = {};
    // Done once the tournament is there, with its id.
    std::function<void(TestServer&, int64_t)> arrange = {};
    // Without a value the parameter is left out of the query altogether, which is not the same as
    // sending an empty password.
    std::optional<std::string> password = {};
    // Empty: joined.
    std::string compatRefusal = {};
    // Starts as a copy of compatRefusal, so one message covers both modes. This relies on the
    // order of the two members. A case that sets strictRefusal alone is joined on a compat server
    // and refused on a strict one.
    std::string strictRefusal = compatRefusal;
};

const std::vector<JoinCase>& Cases() {
    // The player has level 7.9 and rating 1000.6. Level 7.9 still fits a maximum of 7, so the
    // fraction is dropped, while rating 1000.6 does not reach a minimum of 1001. The fee is
    // joinFee plus joinFeeBase, 30 + 5 = 35, so a payment of 30 does not cover it.
    static const std::vector<JoinCase> cases = {
        {.name = "open"},
        {.name = "announced", .change = [](auto& t) { t.startUtc = Now + 600; }},
        {.name = "ended",
         .change = [](auto& t) { t.startUtc = Now - 2 * 24 * 3600; },
         .compatRefusal = "TOURNAMENT HAS ENDED"},
        {.name = "last place",
         .arrange =
             [](auto& s, int64_t tid) {
                 // Two of the three tickets go to others first, which leaves the last one for u2.
                 s.JoinTournamentAs(tid, "u3", "C");
                 s.JoinTournamentAs(tid, "u4", "D");
             }},
        {.name = "no place left",
         .change = [](auto& t) { t.tickets = 1; },
         .arrange = [](auto& s, int64_t tid) { s.JoinTournamentAs(tid, "u3", "C"); },
         .compatRefusal = "NO TICKETS LEFT"},
        {.name = "joined already",
         .arrange = [](auto& s, int64_t tid) { s.JoinTournamentAs(tid, "u2", "B"); },
         .compatRefusal = "YOU HAVE JOINED ALREADY"},
        {.name = "level at the bounds", .change = [](auto& t) { t.rMinLevel = 5, t.rMaxLevel = 7; }},
        {.name = "level below",
         .change = [](auto& t) { t.rMinLevel = 8, t.rMaxLevel = 9; },
         .compatRefusal = "YOUR LEVEL IS OUT OF THE REQUIRED RANGE"},
        {.name = "level above",
         .change = [](auto& t) { t.rMinLevel = 1, t.rMaxLevel = 4; },
         .compatRefusal = "YOUR LEVEL IS OUT OF THE REQUIRED RANGE"},
        {.name = "equal level bounds ask for none", .change = [](auto& t) { t.rMinLevel = 9, t.rMaxLevel = 9; }},
        {.name = "rating at the bounds", .change = [](auto& t) { t.rMinRating = 1000, t.rMaxRating = 1000 + 1; }},
        {.name = "rating below",
         .change = [](auto& t) { t.rMinRating = 1001, t.rMaxRating = 1500; },
         .compatRefusal = "YOUR RATING IS OUT OF THE REQUIRED RANGE"},
        {.name = "rating above",
         .change = [](auto& t) { t.rMinRating = 200, t.rMaxRating = 999; },
         .compatRefusal = "YOUR RATING IS OUT OF THE REQUIRED RANGE"},
        {.name = "a fee paid",
         .change = [](auto& t) { t.joinFee = 30, t.joinFeeBase = 5; },
         .arrange = [](auto& s, int64_t) { s.SeedPayment("u2", 35); }},
        {.name = "a fee not paid in full",
         .change = [](auto& t) { t.joinFee = 30, t.joinFeeBase = 5; },
         .arrange = [](auto& s, int64_t) { s.SeedPayment("u2", 30); },
         .compatRefusal = "NO PAYMENT FOR THE JOIN FEE"},
        {.name = "the right password",
         .change = [](auto& t) { t.password = "p&ss wörd", t.joinFee = 30; },
         .arrange = [](auto& s, int64_t) { s.SeedPayment("u2", 30); },
         .password = "p&ss wörd"},
        {.name = "a wrong password",
         .change = [](auto& t) { t.password = "p&ss wörd", t.joinFee = 30; },
         .arrange = [](auto& s, int64_t) { s.SeedPayment("u2", 30); },
         .password = "p&ss word",
         .strictRefusal = "WRONG PASSWORD"},
        {.name = "no password", .change = [](auto& t) { t.password = "secret"; }, .strictRefusal = "WRONG PASSWORD"},
        {.name = "a password where none is set", .password = "anything"},
    };
    return cases;
}

ServerConfig InMode(bool strict) {
    ServerConfig config;
    config.strict = strict;
    return config;
}

class TournamentJoin : public ServerTest, public ::testing::WithParamInterface<bool> {
protected:
    // The request carries no level, rating or player name. The rating comes from the account, and
    // the level and the name Bob come from the score, so both rows have to exist before a join.
    TournamentJoin() : ServerTest(InMode(GetParam())) {
        server.SeedAccount({.uid = "u2", .did = "d2"}, {.rating = 1000.6});
        server.PutScore({.uid = "u2", .name = "Bob", .level = 7.9});
        server.Clock().StopAt(Now);
    }

    std::string Join(const std::string& tid, const std::optional<std::string>& password = {},
                     const std::string& download = "True") {
        std::string query = "asset_type=2&asset_id=" + tid + "&isDownload=" + download + "&uid=u2";
        // The password is escaped because one of the cases has an ampersand in it, which would
        // otherwise cut the parameter short.
        if (password) query += "&password=" + FormEscape(*password);
        const httplib::Result reply = PostScript(Scripts::GetAsset, query);
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
};

TEST_P(TournamentJoin, ThePlayerJoinsOnlyWhatTheServersRowsAllowAndPaysOnlyThen) {
    const bool strict = GetParam();
    // A tournament the player holds a ticket of already, which every answer lists.
    const int64_t held = server.SeedTournament(OpenTournament());
    server.JoinTournamentAs(held, "u2", "Bob");
    // All cases share one server, so the list grows with each join and later answers have to
    // contain the earlier tournaments, in the order of their ids.
    std::vector<int64_t> holding = {held};
    for (const JoinCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TournamentRow row = OpenTournament();
        if (c.change) c.change(row);
        const int64_t tid = server.SeedTournament(row);
        if (c.arrange) c.arrange(server, tid);
        // Read before the request, so the number of players can be compared with what it was.
        const std::vector<TournamentPlayerRow> before = server.ReadTournamentPlayers(tid);
        // In the case of a player who has joined already, the ticket comes from arrange. It is
        // refused, so the line after next does not add the same id a second time.
        if (std::any_of(before.begin(), before.end(), [](auto& p) { return p.uid == "u2"; })) holding.push_back(tid);
        const std::string& refusal = strict ? c.strictRefusal : c.compatRefusal;
        if (refusal.empty()) holding.push_back(tid);
        EXPECT_EQ(Join(std::to_string(tid), c.password), Answer(holding, refusal));

        const std::vector<TournamentPlayerRow> players = server.ReadTournamentPlayers(tid);
        EXPECT_EQ(players.size(), before.size() + (refusal.empty() ? 1 : 0));
        const std::vector<PaymentRow> payments = server.ReadPayments("u2");
        // A used payment is marked with the script's name, a colon and the tournament's id.
        // Searching for that mark matters because refused cases leave unused payments of u2
        // behind, some with the same amount as a later fee.
        const auto usedHere = std::find_if(payments.begin(), payments.end(), [&](const PaymentRow& p) {
            return p.consumedBy == std::string(Scripts::GetAsset) + ":" + std::to_string(tid);
        });
        const int64_t fee = row.joinFee + row.joinFeeBase;
        EXPECT_EQ(usedHere != payments.end(), refusal.empty() && fee > 0) << "only a join pays, and only a fee";
        if (refusal.empty()) {
            // The new player is expected last in the list, after those that arrange put there.
            const TournamentPlayerRow& player = players.back();
            EXPECT_EQ(std::tie(player.uid, player.name, player.joinedAt, player.fee),
                      std::make_tuple("u2", "Bob", Now, fee));
            // A join without a fee stores 0 as its payment id.
            EXPECT_EQ(player.paymentId, usedHere != payments.end() ? usedHere->id : 0);
        }
    }
}

TEST_P(TournamentJoin, NoTournamentOrNoDownloadJoinsNothing) {
    // u2 holds no ticket in this test, so the answers carry no TID record, just the refusal.
    EXPECT_EQ(Join("9"), Answer({}, "NO SUCH TOURNAMENT"));
    EXPECT_EQ(Join("x"), Answer({}, "NO SUCH TOURNAMENT"));
    const int64_t tid = server.SeedTournament(OpenTournament());
    // The tournament is open and the player may join it, so the download flag is the one thing
    // that turns the request away.
    EXPECT_EQ(Join(std::to_string(tid), {}, "False"), Answer({}, "bad-request"));
    EXPECT_TRUE(server.ReadTournamentPlayers(tid).empty());
    EXPECT_EQ(server.RequestLog().back().verdict, Verdict::Refused("bad-request"));
}

// Runs each test once per mode and puts Strict or Compat in its name, so a failure shows which
// kind of server it came from.
INSTANTIATE_TEST_SUITE_P(Modes, TournamentJoin, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& mode) { return mode.param ? "Strict" : "Compat"; });

}  // namespace
