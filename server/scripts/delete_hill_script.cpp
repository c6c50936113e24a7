/*
 * Marks a listed hill as deleted after four checks in a fixed order: the hash, the hill, its
 * creator, and the device of the account. The first one that fails answers with its reason and
 * leaves the row untouched. The mark carries the server's time.
 */
#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/hill_answers.h"
#include "server/scripts/hill_scripts.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/hill_rows.h"

#include <optional>
#include <string>

namespace LocalServer {

ScriptAnswer DeleteHill(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string uid = request.Param("uid");
    const std::string hillId = request.Param("hill_id");
    if (request.Param("hash") != Crypto::Md5Hex(request.Param("bi") + uid + hillId + context.config.secretKey)) {
        // HillRefused derives the verdict from the reason, so the shared bad-hash verdict is set
        // over it afterwards; the body still says "bad-hash".
        ScriptAnswer refused = HillRefused("bad-hash");
        refused.verdict = Verdict::BadHash;
        return refused;
    }
    const std::optional<int64_t> id = IntParam(request, "hill_id");
    // An id that is not a number and a number without a listed hill end alike, as "no-hill".
    const std::optional<HillRow> hill = id ? FindListedHill(context.db, *id) : std::nullopt;
    if (!hill) return HillRefused("no-hill");
    // The creator id the game sends is its own claim; the row and the account decide.
    if (hill->creatorUid != uid) return HillRefused("not-creator");
    const std::optional<AccountRow> account = FindAccount(context.db, uid);
    // A missing account gives the same reason as a different device, and is tested first because
    // the device is read from it.
    if (!account || account->did != request.Param("did")) return HillRefused("other-device");
    MarkHillDeleted(context.db, hill->id, context.clock.Now());
    return HillAccepted();
}

}  // namespace LocalServer
