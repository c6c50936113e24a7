// The fixture of the tests of a custom tournament in play: a server whose clock stands at a fixed
// moment, with the tournament's creator, a player who joined and one who did not, and a
// tournament of two half-hour competitions with a ten-minute break that started ten minutes ago,
// with its hills. Replies are read back as records of fields.
#pragma once

#include "tests/server/server_fixture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TournamentPlay {

constexpr int64_t Now = 1925035200;  // 1 January 2031, 12:00 UTC
constexpr int64_t Minute = 60;

// Rewards 100 and 50 for the first two places of each competition, 1000 for the winner at the end;
// the form orders the standings by points.
LocalServer::TournamentRow RunningTournament();

std::vector<std::vector<std::string>> RecordsOf(std::string_view body);

class Fixture : public ServerTest {
protected:
    explicit Fixture(LocalServer::ServerConfig config = {});

    // The tournament with a hill for each competition (HS 100 and 120, uids "hill-0", "hill-1"),
    // and "u2" joined.
    int64_t SeedWithHills(const LocalServer::TournamentRow& row);
    // The body of a 200 answer.
    std::string Post(std::string_view script, const std::string& query);
    std::string LastVerdict() const;

    int64_t tid = 0;
};

}  // namespace TournamentPlay
