#include "terrain/forest/forest_random.h"

int ForestRandom::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(engine() % span));
}

float ForestRandom::Range(float min, float max) {
    const float value = min + (max - min) * static_cast<float>(NextDouble());
    return value < max ? value : min;
}

double ForestRandom::NextDouble() { return static_cast<double>(engine()) / 4294967296.0; }
