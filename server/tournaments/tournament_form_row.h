// The row a checked custom tournament form becomes: the columns the clock, the joining and the
// attempts read, taken from the form as the game's reader read it, with the form itself kept.
// Who created it, what paid for it and when stay the caller's to fill. The places and the base
// join fee are the server's own prices, not the creator's: the form only picks one of the four
// players-limit options.
#pragma once

#include "competition/tournament/custom_tournament_config.h"
#include "server/tables/tournament_rows.h"

#include <array>
#include <cstdint>

namespace LocalServer {

// The places of each players-limit option, in the order of the creation's price table.
inline constexpr std::array<int64_t, 4> TicketsByPlayersLimit = {20, 50, 100, 500};
// What the server adds to every creator's join fee.
inline constexpr int64_t TournamentJoinFeeBase = 0;

// 0 for an option outside the table, which the price table makes too dear to have been paid.
int64_t TicketsForPlayersLimit(int playersLimit);

// A start that does not read (a form not yet validated) starts at 0.
TournamentRow TournamentRowFromForm(CustomTournamentConfig form);

}  // namespace LocalServer
