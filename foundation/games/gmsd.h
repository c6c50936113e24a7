// GMSD: one game-mode tile of the home screen, as the server's game data sends it. A tile
// advertises a custom tournament; the home screen builds one card per tile, and the online
// services keep the list (GameDataSymchronized) and store it as {"items":[...]} (ItemsWrapper).
#pragma once

#include "engine/serial/json.h"

#include <string>

struct GMSD {
    int tid = 0;
    // Carried with the tile; the cards show the picture named by iconName instead.
    int icon_id = 0;
    std::string title;
    std::string info1;
    // The player counts go after its first backslash-n pair.
    std::string info2;
    // The hint button exists only when this is longer than one character.
    std::string infoHint;
    int infoHintOffset = 0;
    // 1 closes the tile: a tap shows hideIconInfo, or "CLOSED" when that has at most one character.
    int hideIcon = 0;
    std::string hideIconInfo;
    int cpCount = 0;
    int apCount = 0;
    // A bare picture name looked up in the game's own tile pictures, never a path.
    std::string iconName;

    bool operator==(const GMSD&) const = default;
};

// The twelve members under the field names; from_json throws Json::exception on a member of the
// wrong kind, so ItemsWrapper::FromJson refuses the whole list.
void to_json(Json& json, const GMSD& tile);
void from_json(const Json& json, GMSD& tile);
