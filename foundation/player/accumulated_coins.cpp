/*
 * Rebuilds a coin total by pricing what the store and PlayerProperties report as owned, at the
 * ItemShop prices of the moment of the call.
 */
#include "foundation/player/accumulated_coins.h"

#include "engine/store/store.h"
#include "foundation/player/item_shop.h"
#include "foundation/player/player_properties.h"

int AccumulatedCoins::CalculateLevelCoins(Level type) {
    int level = PlayerProperties::GetPlayerLevel(type);
    // A level outside 1..3 adds nothing to the total.
    if (level < 1 || level > 3) return 0;
    int coins = 0;
    // Prices are per step, counted from 0: level 2 costs step 0 plus step 1.
    for (int step = 0; step < level; ++step) coins += ItemShop::GetPrize(type, step);
    return coins;
}

void AccumulatedCoins::SetCoinsAccumulatedOnStart() {
    Store& store = Store::Current();
    int total = store.GetInt("PlayerCoins");
    for (Level type : {Level::SKIS, Level::SUIT, Level::EQUIPMENT, Level::STABILITY})
        total += CalculateLevelCoins(type);
    total += ItemShop::GetItemPrize(ItemToBuy::TRAINING_ATTEMPTS100) * store.GetInt("itemID_jumps100");
    total += ItemShop::GetItemPrize(ItemToBuy::TRAINING_ATTEMPTS250) * store.GetInt("itemID_jumps250");
    PlayerProperties::SetCoinsAccumulated(total);
}
