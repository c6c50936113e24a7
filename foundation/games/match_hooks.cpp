/*
 * Keeps the process's single hook table, filled from the start so that callers can invoke a hook
 * without testing whether it is empty.
 */
#include "foundation/games/match_hooks.h"

namespace {

MatchHooks Offline() {
    MatchHooks hooks;
    hooks.clientCallStateChange = [](int) {};
    hooks.clientCallStateUpdatePass = [] {};
    hooks.clientCallIsReadyChange = [](bool) {};
    hooks.clientCallResultUpdate = [](const CompetitorResult&) {};
    hooks.disconnect = [] {};
    hooks.clientId = [] { return uint16_t{0}; };
    return hooks;
}

MatchHooks current = Offline();

}  // namespace

MatchHooks& MatchHooks::Current() { return current; }

// Assigns in place, so references from Current stay valid.
void MatchHooks::Reset() { current = Offline(); }
