// HomeTileTexts: what a home tile shows and answers, worked out from its record alone, so that the
// card builder only places it: the second information line with the player counts, whether the
// tile has a hint, what a closed tile says, and which of the game's own tile pictures it shows.
#pragma once

#include "foundation/games/gmsd.h"

#include <string>
#include <string_view>

namespace HomeTileTexts {

// The tile pictures' folder; "default" stands in for a name the game has no picture of.
inline constexpr const char* PictureFolder = "HomeTiles";
inline constexpr const char* DefaultPicture = "HomeTiles/default";
inline constexpr const char* Closed = "CLOSED";

// info2 with "cpCount / apCount" after its first backslash-n pair, each such pair shown as a line
// break. Without a pair the counts take a line of their own at the end.
std::string Info2WithCounts(const GMSD& tile);
bool HasHint(const GMSD& tile);
bool IsClosed(const GMSD& tile);
// hideIconInfo, or "CLOSED" when it has at most one character.
std::string ClosedAnswer(const GMSD& tile);
// The resource of the picture named `iconName`: only a bare name of letters, digits, "_" and "-"
// that is one of the game's tile pictures; anything else, a path above all, gives the default.
std::string Picture(std::string_view iconName);

}  // namespace HomeTileTexts
