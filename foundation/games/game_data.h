// GameData: the conditions of the current game: colour preset, the wind at the start of every
// jump and whether it stays fixed, the seed of the game's own random source (one seed, one look)
// and the snowfall.
#pragma once

#include "competition/match/match_model.h"

#include <climits>

#include <glm/vec2.hpp>

enum class LockWindState { NONE = 0, LOCK = 1, STATIC = 2 };

struct GameData {
    static constexpr int DrawSeed = INT_MIN;
    static constexpr int ColorPresets = 19;

    int currentColors = 0;
    float initialWindAngle = 0;     // degrees
    float initialWindStrength = 0;  // m/s
    bool windLock = false;
    int seed = 0;
    SnowConditions snowConditions;

    // A seed of DrawSeed is drawn (0..1999999); the snow and the colour preset are drawn.
    GameData(float _WindAngle, float _WindStrength, bool _windLock, int _seed);

    static int DrawnSeed();
    static int DrawnColors();

    // (cos a, sin a) x strength; zero below a length of 0.00001.
    glm::vec2 GetWindVector() const;
    float GetWindAngle() const { return initialWindAngle; }
    float GetWindStrength() const { return initialWindStrength; }
    LockWindState GetWindLock() const { return windLock ? LockWindState::LOCK : LockWindState::NONE; }
    const SnowConditions& GetSnow() const { return snowConditions; }
    void SetSnow(const SnowConditions& _sc) { snowConditions = _sc; }
    int GetColors() const { return currentColors; }
    void SetColors(int _colors) { currentColors = _colors; }
};
