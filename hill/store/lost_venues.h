// Area hill/store: the hill store, its light list, the built-in catalogue and its start-up refresh.
// LostVenues: the player's own venues whose full text damage to the settings store has cost,
// named for what the player is told of the damage (app/game_app). The built-in venues need no
// naming: the start-up refresh stores them again from the resources.
#pragma once

#include <string>
#include <vector>

// The names of the creator's venues whose full text is among `lostKeys` (Store::LostKeys()), as
// their light lists still give them, or by their number where the light list is gone too.
std::vector<std::string> LostOwnVenueNames(const std::vector<std::string>& lostKeys);
