// What the tournament scripts share: the tournament a request names by its "tid" and its moment
// on the server's clock, and the competition whose hill is in play (the first one before the
// start).
#pragma once

#include "server/scripts/script.h"
#include "server/tables/tournament_rows.h"
#include "server/tournaments/tournament_clock.h"

#include <cstdint>
#include <optional>

namespace LocalServer {

struct TournamentInPlay {
    TournamentRow row;
    TournamentMoment moment;

    int64_t HillCid() const { return moment.cid < 0 ? 0 : moment.cid; }
    // A competition takes results and sells attempts only while it is open.
    bool IsOpen() const { return moment.state == 1 && moment.stateInternal == 1; }
};

// Nothing when "tid" is no number or names no tournament.
std::optional<TournamentInPlay> RequestedTournament(const ScriptContext& context);

}  // namespace LocalServer
