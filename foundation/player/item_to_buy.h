// ItemToBuy: the kind of a wallet change the game sends to its server ("item"); 1 and 2 are not
// used by this game.
#pragma once

enum class ItemToBuy {
    NULL_ITEM = 0,
    COINS_REWARD = 3,
    TRAINING_ATTEMPTS10 = 4,
    TRAINING_ATTEMPTS100 = 5,
    TRAINING_ATTEMPTS250 = 6,
    DUEL_WIN = 7
};
