// Area hill/geometry: profile maths: Bezier sampling and thinning, function tables, in-run, slope and addition lines.
// AdditionGeometry: the points of a hill's optional addition profile ("Snieg"): its dense line
// (the edge collider), and its closed outline, a 3 m band under the reduced line whose half width
// in z follows the landing slope's. The addition component and the hill model builder use it.
#pragma once

#include "hill/geometry/slope_geometry.h"
#include "hill/records/hill_data.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

class AdditionGeometry {
public:
    // An unset addition gives no line and no outline.
    static AdditionGeometry Build(const HillData& hill, const SlopeGeometry& slope, bool is_hill_to_play,
                                  int colliderPointsQuantity);
    static std::vector<glm::vec2> GetAddition(const std::vector<glm::vec2>& points);

    bool isValid = false;
    std::vector<glm::vec2> line;
    // The polygon collider's outline.
    std::vector<glm::vec2> outline;
    std::vector<glm::vec3> AdditionWhole;
};
