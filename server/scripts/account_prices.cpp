/*
 * Answers prices from fixed tables and keeps no state. An unknown skill, level or item gives
 * nothing, which callers must tell apart from the advert pack's price of 0.
 */
#include "server/scripts/account_prices.h"

#include <array>

namespace LocalServer {

std::optional<int64_t> LevelPrice(int64_t levelType, int64_t owned) {
    static constexpr std::array<std::array<int64_t, 3>, 4> Prices = {{
        {30, 1500, 30000},  // skis
        {20, 1000, 20000},  // suit
        {10, 500, 10000},   // equipment
        {40, 2000, 40000},  // stability
    }};
    // These bounds guard the index below: skill 2 with 1 owned reads Prices[1][1], 1000.
    if (levelType < 1 || levelType > 4 || owned < 0 || owned > 2) return std::nullopt;
    return Prices[levelType - 1][owned];
}

std::optional<AttemptsPack> AttemptsPackOf(int64_t item) {
    switch (item) {
    case AdvertAttemptsItem: return AttemptsPack{0, 10};
    case 5: return AttemptsPack{25000, 100};
    case 6: return AttemptsPack{60000, 250};
    default: return std::nullopt;
    }
}

}  // namespace LocalServer
