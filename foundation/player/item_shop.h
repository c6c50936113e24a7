// ItemShop: the coin prices of the level-ups and of the training attempt packs, which the wallet
// service sends with its requests and the profile screens show.
#pragma once

#include "foundation/player/level.h"

class ItemShop {
public:
    enum class ItemToBuy { TRAINING_ATTEMPTS10 = 4, TRAINING_ATTEMPTS100 = 5, TRAINING_ATTEMPTS250 = 6 };

    // The price of the next level from `currentLvl` (0..2); -1 at level 3 or for another type.
    static int GetPrize(Level type, int currentLvl);
    static int GetItemPrize(ItemToBuy item);
};
