// BezierCalculations: sampling of one cubic profile segment into a line of 2D points, both ends
// exact. Every hill profile (in-run, landing slope, addition, slope extensions, the run-out) is
// sampled here by the profile builders.
#pragma once

#include "hill/records/vector2_s.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

class BezierCalculations {
public:
    // `bezier` holds start, start handle, end, end handle. A count of 0 means
    // GlobalVariables::MaximumBezierPointsAdvanced (300); a count of 2
    // or less gives the two end points only. A segment of other than four points gives nothing.
    static std::vector<glm::vec2> GenerateBezier(const std::vector<Vector2S>& bezier, int pts_quant = 0);

    static std::vector<glm::vec2> calculate2DPoints(float quant, glm::vec3 p0, glm::vec3 handlerP0, glm::vec3 p1,
                                                    glm::vec3 handlerP1);

    static glm::vec3 CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 handlerP0, glm::vec3 handlerP1,
                                          glm::vec3 p1);
};
