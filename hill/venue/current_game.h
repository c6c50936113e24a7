// Area hill/venue: loading a venue into the scene: the open venue, play-plane alignment, rebuild phases.
// CurrentGame: what the venue builder and the built hills read of the current game: its model
// (mode, hills, match), the seed of its conditions and its log line. A narrow view of
// GameModeManager, so the hill scene code sees the game without the game modes' controls.
#pragma once

#include "foundation/games/game_model.h"

#include <string>

class CurrentGame {
public:
    // Null until the first game starts or ends (an ended game leaves one of mode NONE).
    static ::GameModel* Get();
    // The seed of the game's own random source; 0 before a game has its conditions.
    static int Seed();
    static void Print(const std::string& add);
};
