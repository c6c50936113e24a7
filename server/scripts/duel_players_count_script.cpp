/*
 * Writes the lobby's counts as one record, the world cup first and the duels after it in slot
 * order, so a number's place tells what it counts.
 */
#include "server/scripts/duel_players_count_script.h"

#include "server/http/reply.h"
#include "server/lobby_counts.h"

namespace LocalServer {

ScriptAnswer CountDuelPlayers(const ScriptContext& context) {
    const DuelCounts counts = context.lobby.Get();
    Reply::Record list = {std::to_string(counts.worldCup)};
    for (int slot : counts.duelSlots) list.push_back(std::to_string(slot));
    return {.body = Reply::Lines({list})};
}

}  // namespace LocalServer
