/*
 * Sends the hill of a tournament's current competition as four records, the hill's own data last
 * and escaped.
 */
#include "server/http/reply.h"
#include "server/scripts/tournament_in_play.h"
#include "server/scripts/tournament_scripts.h"

#include <string>

namespace LocalServer {

ScriptAnswer GetTournamentHill(const ScriptContext& context) {
    const std::optional<TournamentInPlay> t = RequestedTournament(context);
    if (!t) return {200, "", Verdict::Refused("no-tournament")};
    // With no current competition this is 0, so the first hill can be fetched ahead of the start.
    const int64_t cid = t->HillCid();
    const std::optional<TournamentHillRow> hill = FindTournamentHill(context.db, t->row.tid, cid);
    // Unlike the tournament data, this answer has no use without a hill, so it is refused.
    if (!hill) return {200, "", Verdict::Refused("no-hill")};
    // The game stores the hill only under the names that come before it.
    return {.body = Reply::Records(Reply::Nul, {{"T_ID:", std::to_string(t->row.tid)},
                                                {"HILL_ID:", std::to_string(cid)},
                                                {"HILL_UID:", hill->hillUid},
                                                {"HILL_DATA:", Reply::Escaped(hill->xml)}})};
}

}  // namespace LocalServer
