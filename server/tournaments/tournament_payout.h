// TournamentPayout: the prizes of the custom tournaments, paid by the server once each. When a
// competition has closed, the coins of its places (the form's rewards of every competition) go to
// its ranking; when the last one has closed, the coins of the final places go to the standings,
// and the places the badges cover get a badge in their inventory. Each prize is a coin credit of
// its own. The shares follow the prize rules: a competition pays 10, 50 or 100 per cent of its
// rewards by its competitors, the end by the tournament's active players, and badges need the
// players of the whole share. A tournament remembers how many competitions it has paid and when
// it was finished, so every pass pays only what fell due since the one before. Every request runs
// it, as it runs the refunds, and so does the running server every second.
#pragma once

#include "server/config/tournament_prize_rules.h"

#include <cstdint>

namespace LocalServer {

class Connection;

constexpr const char* PrizeChange = "coins:PRIZE";

// Pays what fell due by `now`; how many prizes (coin credits and badges) it gave.
int PayDueTournamentPrizes(Connection& db, int64_t now, const TournamentPrizeRules& rules);

}  // namespace LocalServer
