// RoundHalfToEven: rounding to a number of decimals with halves going to the even neighbour
// (2.5 gives 2, 3.5 gives 4), as the hill creator rounds every value it stores.
#pragma once

#include <cmath>

inline float RoundHalfToEven(float value, int decimals = 0) {
    // Scaled in double, so that a float such as 50.01 (50.00999...) keeps its last decimal.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}
