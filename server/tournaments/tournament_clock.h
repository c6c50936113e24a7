// TournamentClock: where a custom tournament stands at a moment of the server's clock, worked out
// from its row alone, so that every script (the data, the hill, the results, the joining, the
// attempts) and the payout agree on one state. The game's panel counts down `nextAction` and asks
// again when it reaches zero; it never reads its own clock.
#pragma once

#include "server/tables/tournament_rows.h"

#include <cstdint>

namespace LocalServer {

struct TournamentMoment {
    // 0 before the start, 1 while it runs, 2 once it has ended.
    int state = 0;
    // While it runs: 1 a competition is open, 2 a break after one, 3 closed outside the opening hours.
    int stateInternal = 0;
    // The competition open or last open, from 0; -1 before the start.
    int cid = -1;
    // Seconds until the next change of state; below zero, seconds since the end.
    int64_t nextAction = 0;
};

TournamentMoment TournamentClockAt(const TournamentRow& row, int64_t nowUtc);

}  // namespace LocalServer
