#include "terrain/forest/forest_random.h"

int ForestRandom::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The draw is a 32-bit number: for a span that fits in 32 bits too the remainder is the same
    // found by the much quicker 32-bit division.
    const uint32_t draw = static_cast<uint32_t>(engine());
    const uint64_t offset = span <= UINT32_MAX ? draw % static_cast<uint32_t>(span) : draw % span;
    return static_cast<int>(min + static_cast<int64_t>(offset));
}

float ForestRandom::Range(float min, float max) {
    const float value = min + (max - min) * static_cast<float>(NextDouble());
    return value < max ? value : min;
}

double ForestRandom::NextDouble() { return static_cast<double>(engine()) / 4294967296.0; }
