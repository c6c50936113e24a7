// SlopeData: the landing slope's measurement data. The slope builder sets the collision outline;
// the distance measurement fills in the rest from its measurement line. Read by the jump, the
// measurement, the cameras and the hill creator.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

struct SlopeData {
    std::vector<glm::vec2> line;
    glm::vec3 takeoffBase{0};
    std::vector<glm::vec3> lineFromTakeoff;
    glm::vec3 slopeBreakPoint{0};
    glm::vec3 slopeDirection{0};
    float slopeAngleDegrees = 0;
    glm::vec3 lowestPoint{0};
};
