// The scripts of a custom tournament in play: its data and state for the cup scene, the hill of
// its current competition, a player's best result, the pages of its results and the purchase of
// attempts. Each reads the tournament's state from its clock on the server's time.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer GetTournamentData(const ScriptContext& context);
ScriptAnswer GetTournamentHill(const ScriptContext& context);
ScriptAnswer UpdateMyTournamentResult(const ScriptContext& context);
ScriptAnswer GetTournamentLeaderboard(const ScriptContext& context);
ScriptAnswer BuyTournamentAttempts(const ScriptContext& context);

}  // namespace LocalServer
