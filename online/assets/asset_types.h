// The kinds of the asset store's shelf and the two views of its screen, by the numbers the
// server's rows and queries carry. NULL is a macro in C++, so the empty kind is NULL_ASSET.
#pragma once

#include <string>

enum class AssetType { NULL_ASSET = 0, PLAYERS_LIST = 1, TOURNAMENT_CUSTOM = 2, TC_HILL = 3, HILL = 4 };

enum class AssetViewType { ASSETS = 0, TOURNAMENTS = 1 };

// What a row's type label reads: the shelf's names for the listed kinds, the enum's name for the
// others, the number itself for a number that names no kind.
std::string AssetTypeLabel(int type);
