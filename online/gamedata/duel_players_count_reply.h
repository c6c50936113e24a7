// StoreDuelPlayersCount: the duel player count reply, one TAB list: the players waiting for an
// online world cup ("World_Cup_players_count"), then for a duel at each stake slot
// ("Duel_players_count0" ..). A field that is not a number keeps its key's value and does not move
// the later fields. A list of fewer than five counts is a reply cut short and, like a reply that
// cannot be one (reply_checks.h), changes nothing. The lobby reads the counts when it shows them.
#pragma once

#include <string_view>

void StoreDuelPlayersCount(std::string_view reply);
