/*
 * Offsets lines by a value interpolated over their length, and casts a vertical ray against an
 * outline by counting crossings.
 */
#include "hill/geometry/decoration_lines.h"

#include "hill/geometry/linear_function_calculator.h"
#include "hill/geometry/profile_geometry.h"

std::vector<glm::vec3> DecorationLines::AddAlongLength(const std::vector<glm::vec3>& line, Axis axis, float start,
                                                       float end) {
    const float length = ProfileGeometry::GetLineTotalDistance(line);
    if (!(length > 0)) return Operations::ModifyVector(line, axis, start);
    return Operations::LinearOffsetModificationLength(line, axis, LinearFunctionCalculator({0, length}, {start, end}));
}

std::optional<glm::vec2> DecorationLines::RaycastUp(const std::vector<glm::vec2>& polygon, glm::vec2 origin,
                                                    float length) {
    const size_t n = polygon.size();
    if (n < 3) return std::nullopt;
    bool inside = false;
    std::optional<float> nearest;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 a = polygon[j];
        const glm::vec2 b = polygon[i];
        // Half-open in x so that a ray through a shared vertex counts one edge only.
        if ((a.x <= origin.x) == (b.x <= origin.x)) continue;
        const float y = a.y + (origin.x - a.x) / (b.x - a.x) * (b.y - a.y);
        if (y > origin.y) {
            // Crossings beyond the ray's length still toggle this, as the parity needs all of
            // them. For a square from (0, 0) to (4, 2), origin (1, 1) crosses once and is inside;
            // origin (1, -1) crosses twice.
            inside = !inside;
            if (y - origin.y <= length && (!nearest || y < *nearest)) nearest = y;
        }
    }
    if (inside || !nearest) return std::nullopt;
    return glm::vec2(origin.x, *nearest);
}
