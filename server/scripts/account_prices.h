// The server's own prices, which the client's "buyCost" must match: the next level of each skill
// (three levels each), and the packs of training attempts by their item.
#pragma once

#include <cstdint>
#include <optional>

namespace LocalServer {

// The price of the level after `owned` of skill `levelType` (1 skis, 2 suit, 3 equipment,
// 4 stability); nothing for another skill or beyond the third level.
std::optional<int64_t> LevelPrice(int64_t levelType, int64_t owned);

struct AttemptsPack {
    int64_t price = 0;
    int64_t attempts = 0;
};

// The pack of `item` (4: 10 attempts for an advert, 5: 100, 6: 250); nothing for another item.
std::optional<AttemptsPack> AttemptsPackOf(int64_t item);
constexpr int64_t AdvertAttemptsItem = 4;

}  // namespace LocalServer
