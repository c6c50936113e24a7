// CurrentGame: the built hills' view of the current game (its mode and model, its seed, its log
// line). The game's conditions header and the jump's wind header each declare their own wind
// lock kind, so the hill scene code that also needs the jump reaches the game through here.
#pragma once

#include "foundation/games/game_model.h"

#include <string>

class CurrentGame {
public:
    // None before the first end of game.
    static ::GameModel* Get();
    // The seed of the game's own random source; 0 without conditions.
    static int Seed();
    static void Print(const std::string& add);
};
