/*
 * Draws the random parts of a game's conditions and turns the wind's angle and strength into a
 * vector. The seed and the colours are drawn from one shared static generator.
 */
#include "foundation/games/game_data.h"

#include "foundation/helpers/seeded_source.h"

#include <cmath>
#include <random>

namespace {

std::mt19937& Source() {
    static SeededSource<std::mt19937> source;
    return source();
}

}  // namespace

// Only INT_MIN asks for a draw; a seed of 0 or below is otherwise kept as given.
GameData::GameData(float _WindAngle, float _WindStrength, bool _windLock, int _seed)
    : currentColors(DrawnColors()),
      initialWindAngle(_WindAngle),
      initialWindStrength(_WindStrength),
      windLock(_windLock),
      seed(_seed == DrawSeed ? DrawnSeed() : _seed) {}

int GameData::DrawnSeed() { return std::uniform_int_distribution<int>(0, 1999999)(Source()); }
// Both ends are included, so 19 presets give 0 to 18.
int GameData::DrawnColors() { return std::uniform_int_distribution<int>(0, ColorPresets - 1)(Source()); }

// An angle of 90 and a strength of 2 give about (0, 2).
glm::vec2 GameData::GetWindVector() const {
    double a = static_cast<double>(initialWindAngle) * 3.14159265358979323846 / 180.0;
    glm::vec2 unit(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
    return unit * initialWindStrength;
}
