/*
 * Interpolates the gizmo's size over a table of distances and keeps scales and positions finite
 * for the gizmo's transforms.
 */
#include "creator/arrange/arrange_math.h"

#include <cmath>
#include <iterator>

namespace ArrangeMath {

float DistanceScale(float distance) {
    struct Knot {
        float d, f;
    };
    constexpr Knot knots[] = {{0, 0.1f}, {150, 1}, {200, 1}, {350, 2}};
    // Written as a negation so that a NaN distance also ends here.
    if (!(distance > knots[0].d)) return knots[0].f;
    for (size_t i = 1; i < std::size(knots); ++i)
        if (distance < knots[i].d) {
            // At 250 m, t = (250 - 200) / 150 = 0.33, so the factor is 1.33.
            const float t = (distance - knots[i - 1].d) / (knots[i].d - knots[i - 1].d);
            return knots[i - 1].f + t * (knots[i].f - knots[i - 1].f);
        }
    return knots[std::size(knots) - 1].f;
}

glm::vec3 ClampScale(glm::vec3 scale) {
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(scale[i]) || scale[i] < MinScale) scale[i] = MinScale;
    return scale;
}

// Clamping first rules out a division by zero and caps the result at 100.
glm::vec3 InverseScale(glm::vec3 scale) { return 1.0f / ClampScale(scale); }

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace ArrangeMath
