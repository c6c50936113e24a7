// ItemShop: the coin prices of the level-ups and of the training attempt packs, which the wallet
// service sends with its requests and the profile screens show.
#pragma once

#include "foundation/player/item_to_buy.h"
#include "foundation/player/level.h"

class ItemShop {
public:
    // The price of the next level from `currentLvl` (0..2); -1 at level 3 or for another type.
    static int GetPrize(Level type, int currentLvl);
    // The training attempt packs; -1 for every other item.
    static int GetItemPrize(ItemToBuy item);
};
