// RandomMine: a seedable random source whose draws repeat exactly for a seed on every device
// (the venue loader draws a game's sky, sun and fog from it, so one game seed always gives the
// same look). Knuth's subtractive generator, bit for bit.
#pragma once

#include <array>
#include <cstdint>

class RandomMine {
public:
    explicit RandomMine(int _seed);

    // One uniform draw between the bounds, both included, in either order.
    float RandomRange(float min, float max);
    float Range(float min, float max) { return RandomRange(min, max); }
    // A float, not an integer: callers that need an index truncate it.
    float Range(int min, int max) { return RandomRange(static_cast<float>(min), static_cast<float>(max)); }
    // An index 0 .. choicesCount - 1 from one draw; counts of 2 or less count as 2.
    int PickOneOf(int choicesCount = 2);

    // One uniform draw in [0, 1).
    double Sample();
    // An integer 0 .. n - 1 from one draw (the list shuffle uses it).
    int IntBelow(int n);

    int seed;

private:
    int32_t InternalSample();

    std::array<int32_t, 56> rand{};
    int inext = 0;
    int inextp = 0;
};
