// prefs/prefs_checker.php: the settings the server pushes to the asking player. The request is
// signed: its hash is the lower-hex MD5 of uid, name and score (decoded) followed by the secret,
// and a request whose hash differs gets an empty reply. A signed one gets a NUL-separated
// "PREFS_CHANGER:\ttype\tkey\tvalue\tmessage" record for every override of its uid or of every
// player whose key is on the server's allow-list.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer CheckPrefs(const ScriptContext& context);

}  // namespace LocalServer
