/*
 * Checks the request's signature first and reads the overrides only when it matches, then passes
 * on just those whose key the server's configuration allows.
 */
#include "server/scripts/prefs_checker_script.h"

#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/tables/prefs_override_rows.h"

#include <algorithm>

namespace LocalServer {

ScriptAnswer CheckPrefs(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string uid = request.Param("uid");
    // The parts are joined without separators and in this order: uid "7", name "Al" and score "12"
    // give "7Al12" followed by the secret.
    const std::string signedText = uid + request.Param("name") + request.Param("score") + context.config.secretKey;
    if (request.Param("hash") != Crypto::Md5Hex(signedText)) return {200, "", std::string(Verdict::BadHash)};

    const std::vector<std::string>& allowed = context.config.prefsAllowList;
    std::vector<Reply::Record> records;
    for (const PrefsOverride& prefs : PrefsOverridesFor(context.db, uid)) {
        // An override with an unlisted key is skipped without a trace in the reply, so an empty
        // allow-list leaves no records at all.
        if (std::find(allowed.begin(), allowed.end(), prefs.key) == allowed.end()) continue;
        records.push_back({"PREFS_CHANGER:", prefs.type, prefs.key, prefs.value, prefs.message});
    }
    return {.body = Reply::Records(Reply::Nul, records)};
}

}  // namespace LocalServer
