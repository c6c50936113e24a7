/*
 * Sets up a tournament in play and talks to the server about it. A test takes the row from
 * RunningTournament, may change it, and hands it to SeedWithHills, which stores it and keeps its
 * id in tid for later queries. Post then sends a script request, whose body RecordsOf splits into
 * fields and whose outcome LastVerdict reads from the request log.
 */
#include "tests/server/tournament_play_fixture.h"

#include "competition/tournament/custom_tournament_json.h"

namespace TournamentPlay {

using namespace LocalServer;

TournamentRow RunningTournament() {
    CustomTournamentConfig form;
    form.name = "Night Cup";
    form.rewardsSingle = {100, 50};
    form.rewardsFinal = {1000};
    form.promoteValue = 200;
    form.cCount = 2;
    // Equal opening times leave the tournament open at noon. The prize pool is 2 * (100 + 50) +
    // 1000 = 1300.
    return {.creatorUid = "u1",
            .creatorName = "Ann",
            .formJson = WriteTournamentUpload(form),
            .name = "Night Cup",
            .startUtc = Now - 10 * Minute,
            .scDur = 30,
            .scBreak = 10,
            .cCount = 2,
            .worksFrom = "00:00",
            .worksTo = "00:00",
            .tickets = 5,
            .attemptsFree = 2,
            .attemptsPaid = 4,
            .attemptCost = 50,
            .attemptQuant = 2,
            .prizePool = 1300};
}

// There is always a last record with a last field to append to, so an empty body gives one record
// with one empty field. "a\tb\0c" gives {a, b} and {c}.
std::vector<std::vector<std::string>> RecordsOf(std::string_view body) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    for (char c : body) {
        if (c == '\0')
            records.emplace_back(1);
        else if (c == '\t')
            records.back().emplace_back();
        else
            records.back().back() += c;
    }
    return records;
}

Fixture::Fixture(ServerConfig config) : ServerTest(std::move(config)) {
    server.SeedAccount({.uid = "u1", .did = "d1"}, {.uid = "u1"});
    server.SeedAccount({.uid = "u2", .did = "d2"}, {.uid = "u2"});
    server.SeedAccount({.uid = "u3", .did = "d3"}, {.uid = "u3"});
    server.Clock().StopAt(Now);
}

// The hills follow the cCount of the row, not that of its form. A second call replaces tid and
// leaves the earlier tournament on the server.
int64_t Fixture::SeedWithHills(const TournamentRow& row) {
    tid = server.SeedTournament(row);
    for (int64_t hid = 0; hid < row.cCount; ++hid)
        server.SeedTournamentHill({.tid = tid,
                                   .hid = hid,
                                   .hillUid = "hill-" + std::to_string(hid),
                                   .name = "Hill " + std::to_string(hid),
                                   .hs = 100 + 20 * hid,
                                   .creatorName = "Ann",
                                   .creatorUid = "u1",
                                   .xml = "<hill n=\"" + std::to_string(hid) + "\">&</hill>"});
    server.JoinTournamentAs(tid, "u2", "Bob");
    return tid;
}

std::string Fixture::Post(std::string_view script, const std::string& query) {
    const httplib::Result reply = PostScript(script, query);
    EXPECT_TRUE(reply && reply->status == 200);
    return reply ? reply->body : "";
}

std::string Fixture::LastVerdict() const { return server.RequestLog().back().verdict; }

}  // namespace TournamentPlay
