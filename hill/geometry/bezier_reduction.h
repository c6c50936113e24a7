// BezierReduction: the tolerance-only Douglas-Peucker simplification of a line, kept beside the
// count-limited DouglasPeuckerInterpolation for tools that want every point beyond a tolerance.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

class BezierReduction {
public:
    static std::vector<glm::vec2> DouglasPeuckerReduction(const std::vector<glm::vec2>& Points, double Tolerance);

private:
    static void Reduce(const std::vector<glm::vec2>& points, int first, int last, double tolerance,
                       std::vector<int>& kept);
    static double PerpendicularDistance(glm::vec2 a, glm::vec2 b, glm::vec2 p);
};
