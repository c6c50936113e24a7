/*
 * Turns a request's "tid" into the tournament's row together with its moment on the server's
 * clock.
 */
#include "server/scripts/tournament_in_play.h"

#include "server/scripts/account_check.h"
#include "server/server_clock.h"

namespace LocalServer {

std::optional<TournamentInPlay> RequestedTournament(const ScriptContext& context) {
    const std::optional<int64_t> tid = IntParam(context.request, "tid");
    std::optional<TournamentRow> row = tid ? FindTournament(context.db, *tid) : std::nullopt;
    if (!row) return std::nullopt;
    // The moment is worked out before the row is moved into the result, as the moved-from row
    // could no longer supply it.
    const TournamentMoment moment = TournamentClockAt(*row, context.clock.Now());
    return TournamentInPlay{std::move(*row), moment};
}

}  // namespace LocalServer
