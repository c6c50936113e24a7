// StoreDuelPlayersCount: the duel player count reply, one TAB list: the players waiting for an
// online world cup, then for a duel at each stake slot. A field that is not a number keeps its
// key's value and does not move the later fields; then the lobby's count texts refresh.
#pragma once

#include <string_view>

void StoreDuelPlayersCount(std::string_view reply);
