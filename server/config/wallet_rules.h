// WalletRules: what the server decides about the wallets it holds, where the game's client would
// decide for itself: the wallet every new account starts with (whatever the registration sends),
// and how many coins a client may credit itself (competition prizes, computed by the client) and
// how many advert rewards it may claim, per request and per server day.
#pragma once

#include <cstdint>

namespace LocalServer {

struct StartingWallet {
    int64_t coins = 0;
    int64_t attempts = 0;
    int64_t skis = 0;
    int64_t suit = 0;
    int64_t equip = 0;
    int64_t stab = 0;
};

struct WalletRules {
    StartingWallet start;
    // A coin credit without an item: at most this much in one request and in one day.
    int64_t prizeCoinsPerRequest = 5000;
    int64_t prizeCoinsPerDay = 50000;
    // Rewarded adverts: this many 250-coin rewards and this many 10-attempt rewards a day.
    int64_t advertCoinRewardsPerDay = 5;
    int64_t advertAttemptRewardsPerDay = 5;
};

}  // namespace LocalServer
