// WalletService: the wallet requests of the game's server behind a hook. The server confirms a
// credit and its wallet reply rewrites the store's mirror; this game runs offline, so by default a
// credit or a reward's redemption is refused a second later with the offline message and no action
// list runs, and a wallet refresh does nothing. A test or a later online service installs its own.
#pragma once

#include "foundation/player/item_to_buy.h"

#include <functional>
#include <string>
#include <vector>

class WalletService {
public:
    using ActionList = std::vector<std::function<void()>>;
    using AddCoinsRequest = std::function<void(int quantity, ItemToBuy item, ActionList onSuccess, ActionList onFail)>;

    static constexpr const char* OfflineAddCoins = "ERROR. CANNOT ADD COINS. YOU ARE IN OFFLINE MODE.";
    static constexpr float OfflineDelay = 1;

    using RedeemRequest = std::function<void(int localNumber, std::string dbid, ActionList onRedeemed)>;

    static inline AddCoinsRequest addCoins;
    static inline std::function<void()> getCoins;
    static inline RedeemRequest redeemReward;

    static void AddCoins(int quantity, ItemToBuy item, ActionList onSuccess, ActionList onFail);
    static void GetCoins();
    // A reward of the inventory turned into coins; the server grants it and credits the coins.
    static void RedeemReward(int localNumber, std::string dbid, ActionList onRedeemed);
    static void Reset();
};
