// BezierCheck: whether a stored profile segment can be built. The profile builders check every
// segment before sampling it; the built-hill markers check the legacy addition array.
#pragma once

#include "hill/records/vector2_s.h"

#include <vector>

class BezierCheck {
public:
    // The legacy float form: x and y of the four points, then a point count.
    static bool IsValid(const std::vector<float>& bezier);
    // Four points (start, start handle, end, end handle) that are not all at the start point.
    static bool IsValid(const std::vector<Vector2S>& bezier);
    // True for an unset segment: every point but the last equals the first (the end handle is
    // not compared), or fewer than two points.
    static bool IsZero(const std::vector<Vector2S>& bezier);
};
