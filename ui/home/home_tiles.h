// HomeTiles: the home screen's game-mode tiles, one card per tile of the server's game data. The
// HOME_TILES scene hook and the game data reply rebuild them; without tiles the strip is empty.
#pragma once

#include "foundation/games/gmsd.h"

#include <optional>
#include <vector>

namespace HomeTiles {
// Replaces the cards of the active home scene; does nothing elsewhere.
void Rebuild(const std::optional<std::vector<GMSD>>& tiles);
}  // namespace HomeTiles
