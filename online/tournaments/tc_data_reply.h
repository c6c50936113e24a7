// Area online/tournaments: the client of the custom tournaments' scripts: the tournament's data and
// its current competition's hill, the player's result, the results pages and the attempt purchase.
// Reading the tournament data reply: the "TCJSON:" record's settings and state, then the keyed
// records in reply order, all built into a fresh tournament. A reply that misses what a tournament
// cannot do without (the season, the counts of competitions, players and tickets, the start, the
// seed, the wind, the hill's id) gives no tournament at all, so the one on screen stays whole.
#pragma once

#include "competition/tournament/custom_tournament_config.h"

#include <optional>
#include <string>
#include <string_view>

struct TCDataReply {
    enum class Outcome { NO_DATA, NOT_JSON, INCOMPLETE, OK };
    Outcome outcome = Outcome::NO_DATA;
    // Set with OK only.
    std::optional<CustomTournamentConfig> tournament;
    // A "TICKET:" record counted more than 0.
    bool hasTicket = false;
    // Why the reply gave no tournament, for the log.
    std::string problem;
};

// The reply as it comes, HTML line breaks included.
TCDataReply ReadTCDataReply(std::string_view reply);

// "2024-03-05 18:30:00" gives "05-03-2024"; a text whose first ten characters are no date gives
// the earliest date, "01-01-0001".
std::string StartDateOf(std::string_view serverDateTime);
