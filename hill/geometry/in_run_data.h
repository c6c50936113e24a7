// InRunData: what the in-run builder computes for the jump, the telemetry and the markers: the
// in-run line, the take-off point and angle, and the take-off's height above the in-run base.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

struct InRunData {
    std::vector<glm::vec2> line;
    glm::vec3 takeoffPoint{0};
    // Degrees; negative for a descending take-off.
    float takeoffAngle = 0;
    float heightSaved = 0;
};
