// TournamentStandings: the orders a tournament's results are read in. A competition's ranking is
// its best results by score, placed 1, 2, ... in that order. The standings sum, over every
// competition, each player's league points for the place (the game's points table) and score; a
// tournament ordered by points ranks by the points, then the score, one ordered by score by the
// score alone. The form the creator uploaded says which, and what the places win.
#pragma once

#include "competition/tournament/custom_tournament_config.h"
#include "server/tables/tournament_result_rows.h"
#include "server/tables/tournament_rows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace LocalServer {

class Connection;

struct StandingsLine {
    std::string uid{};
    std::string name{};
    int64_t nation = 0;
    double level = 0;
    double rating = 0;
    int64_t points = 0;
    double score = 0;
};

// The upload form the row keeps; the defaults when it does not read.
CustomTournamentConfig FormOf(const TournamentRow& row);

// The best first.
std::vector<StandingsLine> TournamentStandings(Connection& db, const TournamentRow& row);
// The players with a result in any of its competitions.
int64_t ActivePlayers(Connection& db, int64_t tid);

}  // namespace LocalServer
