/*
 * Stores a player's vote on a listed hill and answers with the vote then on record. It refuses an
 * unknown account first, then a vote outside -1 to 1, then a hill that is not listed.
 */
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/hill_answers.h"
#include "server/scripts/hill_scripts.h"
#include "server/tables/account_rows.h"
#include "server/tables/hill_rows.h"

#include <optional>
#include <string>

namespace LocalServer {

ScriptAnswer RateHill(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string uid = request.Param("user_uid");
    if (!FindAccount(context.db, uid)) return HillRefused("unregistered");
    const std::optional<int64_t> vote = IntParam(request, "vote");
    if (!vote || *vote < -1 || *vote > 1) return HillRefused("bad-vote");
    const std::optional<int64_t> id = IntParam(request, "hill_uid");
    const std::optional<HillRow> hill = id ? FindListedHill(context.db, *id) : std::nullopt;
    if (!hill) return HillRefused("no-hill");
    // A vote of 0 writes nothing and only asks for the vote on record; -1 and 1 are stored before
    // VoteOf reads them back.
    if (*vote != 0) PutVote(context.db, hill->id, uid, *vote);
    return {.body = std::to_string(VoteOf(context.db, hill->id, uid))};
}

}  // namespace LocalServer
