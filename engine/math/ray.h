// Ray: a half-line from an origin along a direction, shared by the 3D ray casts and the cameras'
// screen-to-world rays.
#pragma once

#include <glm/glm.hpp>

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
