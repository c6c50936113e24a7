// DecorationLines: the line edits the decoration builders share: a value added to one
// coordinate linearly along a line's length, and the upward ray that finds the in-run's surface
// above a column's foot.
#pragma once

#include "hill/geometry/operations.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

class DecorationLines {
public:
    // Point k gets start + (end - start) * L_k / L added to `axis` (L_k its running length, L the
    // whole length). A line without length gets `start` everywhere instead of a division by zero.
    static std::vector<glm::vec3> AddAlongLength(const std::vector<glm::vec3>& line, Axis axis, float start, float end);
    // The nearest crossing of a ray straight up from `origin`, at most `length` long, with the
    // closed outline `polygon`; none when it starts inside (as the 2D physics' ray casts do).
    static std::optional<glm::vec2> RaycastUp(const std::vector<glm::vec2>& polygon, glm::vec2 origin, float length);
};
