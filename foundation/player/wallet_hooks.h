// WalletHooks: where the game asks for a change or a refresh of the player's wallet (coins, skill
// levels, training attempts). The server holds the wallet and the store keeps its mirror; with a
// server configured the online services install hooks that send each change as a transaction the
// server confirms, and only its reply rewrites the mirror. The defaults serve the game without a
// server: each change is settled against the mirror at once, as the server's reply would write
// it, and its success actions run, or its failure actions when the mirror cannot pay.
#pragma once

#include "foundation/player/item_to_buy.h"
#include "foundation/player/level.h"

#include <functional>
#include <vector>

struct WalletHooks {
    using ActionList = std::vector<std::function<void()>>;

    // Credits coins (competition prizes with NULL_ITEM, advert rewards and redeemed rewards with
    // COINS_REWARD).
    std::function<void(int quantity, ItemToBuy item, ActionList onSuccess, ActionList onFail)> addCoins;
    // Pays coins for a purchase whose own actions deliver it.
    std::function<void(int quantity, ActionList onSuccess, ActionList onFail)> takeCoins;
    // Buys the next level of a skill at its price.
    std::function<void(Level kind, ActionList onSuccess, ActionList onFail)> addLevel;
    // Adds training attempts: a pack of 100 or 250 at its price, or 10 for nothing (an advert).
    std::function<void(ItemToBuy item, int quantity, ActionList onSuccess, ActionList onFail)> addAttempts;
    // Takes training attempts (one per training jump).
    std::function<void(int quantity, ActionList onSuccess, ActionList onFail)> takeAttempts;
    // Refreshes the mirror from the wallet's holder.
    std::function<void()> getCoins;
    // Whether the mirror can pay `quantity` before a purchase starts; the screens' coin manager
    // answers it with its go-to-shop dialog when it cannot (with the amount in it when
    // `showQuant`). Without that manager, the mirror alone answers.
    std::function<bool(int quantity, bool showQuant)> canBeginTransaction;

    static WalletHooks& Current();
    // Back to the game without a server, as at program start; the process-state reset calls it.
    static void Reset();
};
