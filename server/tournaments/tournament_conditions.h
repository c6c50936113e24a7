// TournamentConditions: the wind and the random seed of each competition of a tournament, drawn
// from the tournament's own numbers (its id and when it was made) so that every player of one
// competition jumps in the same conditions, and every ask gives the same answer.
#pragma once

#include "server/tables/tournament_rows.h"

#include <cstdint>

namespace LocalServer {

struct CompetitionConditions {
    int64_t seed = 0;         // 0 .. 2^31 - 1
    double windAngle = 0;     // degrees, 0 .. 359
    double windStrength = 0;  // m/s, 0.0 .. 3.0 in tenths
};

CompetitionConditions ConditionsOf(const TournamentRow& row, int64_t cid);

}  // namespace LocalServer
