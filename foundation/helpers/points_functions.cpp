/*
 * Measures direction with atan2 and length as the root of summed squares; the degree version only
 * scales the radian one.
 */
#include "foundation/helpers/points_functions.h"

#include "engine/core/transform.h"

#include <cmath>

float PointsFunctions::PointsAngle(glm::vec2 first, glm::vec2 second) {
    return PointsAngleRad(first, second) * 57.29578f;
}

// Identical points give 0, since atan2(0, 0) is 0.
float PointsFunctions::PointsAngleRad(glm::vec2 first, glm::vec2 second) {
    return std::atan2(second.y - first.y, second.x - first.x);
}

float PointsFunctions::PointsDistance(glm::vec3 first, glm::vec3 second, bool abs, bool ignoreZ) {
    float dx = second.x - first.x;
    float dy = second.y - first.y;
    float dz = ignoreZ ? 0.0f : second.z - first.z;
    float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (abs) return d;
    // The sign follows x alone: (3, 0) to (0, 4) gives 5, the reverse gives -5, and equal x stays
    // positive.
    return first.x < second.x ? -d : d;
}

float PointsFunctions::PointsDistance(const Transform& t1, const Transform& t2) {
    glm::vec3 a = t1.Position();
    glm::vec3 b = t2.Position();
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    float dz = b.z - a.z;
    return std::sqrt(dz * dz + (dx * dx + dy * dy));
}
