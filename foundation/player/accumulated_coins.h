// Area foundation/player: jumper profiles, the player's progression, nations and flags, statistics.
// AccumulatedCoins: the total of coins a player has gained, worked out from what the store shows
// was spent: the coin balance, the prices of the owned levels and the bought jump packs. The
// start-up chain recomputes it once for installations from before the total was kept.
#pragma once

#include "foundation/player/level.h"

class AccumulatedCoins {
public:
    // What the owned level of a skill cost: the prices of every step up to it.
    static int CalculateLevelCoins(Level type);
    // Stores "PlayerCoinsAccumulated" from the balance, the owned levels and the jump packs.
    static void SetCoinsAccumulatedOnStart();
};
