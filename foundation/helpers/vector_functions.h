// VectorFunctions: turning a play-plane vector about the axis out of the plane.
#pragma once

#include <glm/vec2.hpp>

class VectorFunctions {
public:
    // Counter-clockwise for positive degrees.
    static glm::vec2 Rotate(glm::vec2 v, float degrees);
};
