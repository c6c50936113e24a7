/*
 * Thins a profile line with Douglas-Peucker, under a point budget and a tolerance that follows the
 * line's own point spacing.
 */
#include "hill/create_collider_helper.h"

#include "hill/bezier_interpolation.h"

#include <glm/geometric.hpp>

std::vector<glm::vec2> CreateColliderHelper::BLReduction(const std::vector<glm::vec2>& input_line,
                                                         bool is_hill_to_play, int line_parts,
                                                         int colliderPointsQuantity) {
    if (input_line.empty()) return {};
    const float chord = glm::distance(input_line.front(), input_line.back());
    // A chord of 300 over 200 points gives 1.5 / 150 = 0.01; the empty check above keeps this
    // division valid.
    const float tolerance = chord / static_cast<float>(input_line.size()) / 150.0f;
    const int max = is_hill_to_play ? colliderPointsQuantity * line_parts : colliderPointsQuantity;
    return DouglasPeuckerInterpolation::Interpolate(input_line, max, tolerance);
}
