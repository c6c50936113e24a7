// TournamentClock: where a custom tournament stands at a moment of the server's clock, worked out
// from its row alone, so that every script (the data, the hill, the results, the joining, the
// attempts) and the payout agree on one state. The game's panel counts down `nextAction` and asks
// again when it reaches zero; it never reads its own clock.
//
// The rules:
// - Before `startUtc`: state 0, cid -1, `nextAction` the seconds to the start.
// - Competition i (from 0) is open for `scDur` minutes from start + i x (`scDur` + `scBreak`)
//   minutes: state 1, stateInternal 1. A break of `scBreak` minutes follows every competition but
//   the last: stateInternal 2, cid the competition just closed. The schedule never shifts.
// - From the end of the last competition: state 2, cid the last one, `nextAction` minus the
//   seconds since the end (0 at the very end).
// - The daily opening hours `worksFrom` .. `worksTo` (UTC, "HH:mm", the end excluded) may wrap
//   past midnight; equal texts, or a text that is not a time, mean the whole day. Outside them a
//   running tournament is closed (stateInternal 3) whatever the schedule says.
// - While it runs, `nextAction` counts to the nearest change: the schedule's next step, the
//   closing or the opening of the day, whichever comes first.
#pragma once

#include "server/tables/tournament_rows.h"

#include <cstdint>

namespace LocalServer {

struct TournamentMoment {
    // 0 before the start, 1 while it runs, 2 once it has ended.
    int state = 0;
    // While it runs: 1 a competition is open, 2 a break after one, 3 closed outside the opening
    // hours; 0 before the start and after the end.
    int stateInternal = 0;
    // The competition open or last open, from 0; -1 before the start.
    int cid = -1;
    // Seconds until the next change of state; below zero, seconds since the end.
    int64_t nextAction = 0;
};

TournamentMoment TournamentClockAt(const TournamentRow& row, int64_t nowUtc);

// The second the last competition closes.
int64_t TournamentEndUtc(const TournamentRow& row);

// The second competition `cid` closes.
int64_t CompetitionEndUtc(const TournamentRow& row, int64_t cid);

}  // namespace LocalServer
