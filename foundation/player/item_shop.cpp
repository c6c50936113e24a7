/*
 * Looks prices up in fixed tables, with -1 standing for whatever has no price, so a caller must
 * test for it before paying.
 */
#include "foundation/player/item_shop.h"

int ItemShop::GetPrize(Level type, int currentLvl) {
    // The owned level is the index: SUIT at level 1 costs suit[1] = 1000 to reach level 2, and
    // level 3 has no entry.
    if (currentLvl < 0 || currentLvl > 2) return -1;
    static constexpr int skis[] = {30, 1500, 30000};
    static constexpr int suit[] = {20, 1000, 20000};
    static constexpr int equipment[] = {10, 500, 10000};
    static constexpr int stability[] = {40, 2000, 40000};
    switch (type) {
    case Level::SKIS: return skis[currentLvl];
    case Level::SUIT: return suit[currentLvl];
    case Level::EQUIPMENT: return equipment[currentLvl];
    case Level::STABILITY: return stability[currentLvl];
    case Level::OVERALL: break;
    }
    return -1;
}

int ItemShop::GetItemPrize(ItemToBuy item) {
    switch (item) {
    case ItemToBuy::TRAINING_ATTEMPTS10: return 0;
    case ItemToBuy::TRAINING_ATTEMPTS100: return 25000;
    case ItemToBuy::TRAINING_ATTEMPTS250: return 60000;
    default: return -1;
    }
}
