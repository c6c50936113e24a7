// WindFunctions: angles and vectors of the wind in the play plane (+x down the hill, +y up; an
// angle of 0 blows along the jumper's travel, 90 upward). Used by the wind generators, the
// sensor, the HUD arrow and the computer jumps.
#pragma once

#include <glm/glm.hpp>

class WindFunctions {
public:
    // (cos, sin) of the angle; the zero vector when that is degenerate.
    static glm::vec2 DegreeToVector2(float deg);
    static glm::vec2 RadianToVector2(float rad);
    // The vector's angle, in (-180, 180].
    static float Get360Angle(glm::vec2 v);
    static float GetAngle180(float a);
    // The angle of wind direction index k (0..15): 22.5 x ((6 - k) mod 16) degrees.
    static float DirectionAngle(int k);
};
