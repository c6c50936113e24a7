// WalletService: the redemption of a reward of the inventory behind a hook. The server grants the
// reward and the wallet credits its coins, whose reply rewrites the store's mirror; without a
// server, or while the game plays offline, the redemption is refused a second later with the
// offline message and no action runs. The online services install their own. Every other wallet
// change goes through WalletHooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

class WalletService {
public:
    using ActionList = std::vector<std::function<void()>>;

    static constexpr const char* OfflineAddCoins = "ERROR. CANNOT ADD COINS. YOU ARE IN OFFLINE MODE.";
    static constexpr float OfflineDelay = 1;

    using RedeemRequest = std::function<void(int localNumber, std::string dbid, ActionList onRedeemed)>;

    static inline RedeemRequest redeemReward;

    // A reward of the inventory turned into coins; the server grants it and credits the coins.
    static void RedeemReward(int localNumber, std::string dbid, ActionList onRedeemed);
    static void Reset();
};
