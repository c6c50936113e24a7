// GameMode: the kind of the current game. There is no value 9.
#pragma once

enum class GameMode {
    NONE = -1,
    TRAINING = 0,
    TOURNAMENT = 1,
    SEASON = 2,
    CHALLENGE = 3,
    CREATOR_MODE = 4,
    CREATOR_TESTING = 5,
    ONLINE = 6,
    DUEL = 7,
    WORLD_CUP_ONLINE = 8,
    TC = 10,
};

const char* GameModeName(GameMode mode);
