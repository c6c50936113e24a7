// duel_players_count.php: one TAB list of the players waiting for an online world cup and for a
// duel at each of the four stakes, from the lobby's counts in memory. Its build_index is unsigned.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer CountDuelPlayers(const ScriptContext& context);

}  // namespace LocalServer
