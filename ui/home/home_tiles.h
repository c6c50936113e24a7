// HomeTiles: the home screen's game-mode tiles, one card per tile of the server's game data, after
// the online modes on the online pager. A card shows its picture, title and two information lines;
// a tap opens the tile's custom tournament (ServiceHooks::openCustomTournament), or says why a
// closed tile is closed, and a tile with a hint has a button that shows it. The HOME_TILES scene
// hook and the game data reply rebuild them; without tiles the pager holds the online modes only.
#pragma once

#include "foundation/games/gmsd.h"

#include <optional>
#include <string>
#include <vector>

class GameObject;

namespace HomeTiles {

// Below the home canvas: the cards "Tile0", "Tile1", ... and in each "Hint" when it has one.
inline constexpr const char* TilesPath = "Menu/Sections/Online/Pager/Viewport/Content/Tiles";
std::string CardName(int index);

// Replaces the cards of the active home scene; does nothing elsewhere.
void Rebuild(const std::optional<std::vector<GMSD>>& tiles);
// The same on one home canvas (one just laid out again for a turned screen).
void Fill(GameObject& canvas, const std::optional<std::vector<GMSD>>& tiles);

}  // namespace HomeTiles
