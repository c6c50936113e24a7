// TournamentPrizeRules: what the server decides about the prizes of every custom tournament,
// beyond the creator's form: how many competitors a competition needs for 10, 50 and 100 per cent
// of its rewards, how many active players (players with a result) the tournament needs for the
// same shares of its final rewards and for its badges (the 100 per cent figure), and the final
// places that earn a badge. The defaults let a tournament of one player pay in full, so that a
// small test tournament pays; a test raises them to see the shares.
#pragma once

#include <cstdint>

namespace LocalServer {

struct PrizeShares {
    int64_t tenPercent = 1;
    int64_t halfOf = 1;
    int64_t whole = 1;
};

struct TournamentPrizeRules {
    PrizeShares competition;
    PrizeShares tournament;
    int64_t badgesMin = 1;
    int64_t badgesMax = 3;
};

// The per cent of the rewards that `participants` earn: 100, 50, 10 or 0.
inline int64_t PrizeSharePercent(const PrizeShares& shares, int64_t participants) {
    if (participants >= shares.whole) return 100;
    if (participants >= shares.halfOf) return 50;
    if (participants >= shares.tenPercent) return 10;
    return 0;
}

}  // namespace LocalServer
