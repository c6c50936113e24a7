/*
 * Converts wind angles to vectors and back, and direction indices to angles, without any state.
 */
#include "jumper/wind/wind_functions.h"

#include <cmath>

glm::vec2 WindFunctions::DegreeToVector2(float deg) {
    float rad = deg * 3.14159265358979f / 180.0f;
    glm::vec2 v(std::cos(rad), std::sin(rad));
    float length = glm::length(v);
    // Written as a negation so that a NaN length, as from an infinite angle, also gives the zero
    // vector.
    if (!(length > 0.00001f)) return glm::vec2(0.0f);
    return v / length;
}

glm::vec2 WindFunctions::RadianToVector2(float rad) { return {std::cos(rad), std::sin(rad)}; }

float WindFunctions::Get360Angle(glm::vec2 v) {
    // 180 / 3.14 rather than 180 / pi: the game's wind readings have always used this factor.
    float angle = std::atan(v.y / v.x) * 180.0f / 3.14f;
    // atan cannot tell opposite vectors apart: (-1, -1) first gives about 45, becomes 225 here and
    // is wrapped to about -135 below.
    if (v.x < 0) angle += 180.0f;
    if (angle > 180.0f) angle -= 360.0f;
    return angle;
}

float WindFunctions::GetAngle180(float a) { return a > 180.0f ? 360.0f - a : a; }

// The second +16 keeps the remainder positive: k = 10 gives -4, then 12, hence 270 degrees.
float WindFunctions::DirectionAngle(int k) { return 22.5f * static_cast<float>((((6 - k) % 16) + 16) % 16); }
