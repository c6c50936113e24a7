// MatchHooks: where the game loop, the jumper, the competition and the results screens tell the
// match server of a duel or an online world cup what the local player does. Each hook starts as
// the offline game: it sends nothing and the game has no client id. The match client replaces
// them when it connects; tests replace them with doubles. Callers ask only in a network game.
#pragma once

#include <cstdint>
#include <functional>

struct CompetitorResult;

struct MatchHooks {
    // The player's jumper reached a state the other players see (the competitor state number);
    // the client records it on the own competitor, clears its ready flag and reports it.
    std::function<void(int playerState)> clientCallStateChange;
    // The match moved to a new state: the own competitor's state, the match state and the
    // player's own ready flag go to the server.
    std::function<void()> clientCallStateUpdatePass;
    // The player is done with this part of the match and waits for the others.
    std::function<void(bool isReady)> clientCallIsReadyChange;
    // The player's rated jump on the current hill.
    std::function<void(const CompetitorResult& result)> clientCallResultUpdate;
    // A duel is over: the connection to the match server closes.
    std::function<void()> disconnect;
    // The id the match server gave this device; 0 while not connected.
    std::function<uint16_t()> clientId;

    static MatchHooks& Current();
    // Back to the offline game, as at program start; the process-state reset calls it.
    static void Reset();
};
