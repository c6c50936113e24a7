/*
 * Samples a cubic Bezier curve at evenly spaced parameter values. GenerateBezier unpacks the
 * stored points and picks the count, calculate2DPoints walks the parameter from start to end, and
 * CalculateBezierPoint evaluates each inner point.
 */
#include "hill/geometry/bezier_calculations.h"

#include "foundation/settings/global_variables.h"

std::vector<glm::vec2> BezierCalculations::GenerateBezier(const std::vector<Vector2S>& bezier, int pts_quant) {
    if (bezier.size() != 4) return {};
    const int n = pts_quant == 0 ? GlobalVariables::MaximumBezierPointsAdvanced : pts_quant;
    const glm::vec3 p0(bezier[0].x, bezier[0].y, 0);
    const glm::vec3 handlerP0(bezier[1].x, bezier[1].y, 0);
    const glm::vec3 p1(bezier[2].x, bezier[2].y, 0);
    const glm::vec3 handlerP1(bezier[3].x, bezier[3].y, 0);
    // The stored order is kept here, but CalculateBezierPoint takes both handles before the end
    // point, so the last two arguments swap places in calculate2DPoints.
    return calculate2DPoints(static_cast<float>(n), p0, handlerP0, p1, handlerP1);
}

std::vector<glm::vec2> BezierCalculations::calculate2DPoints(float quant, glm::vec3 p0, glm::vec3 handlerP0,
                                                             glm::vec3 p1, glm::vec3 handlerP1) {
    std::vector<glm::vec2> points;
    if (quant > 2) points.reserve(static_cast<size_t>(quant));
    points.emplace_back(p0.x, p0.y);
    const float m = quant - 1;
    const float step = 1 / m;
    // The ends are added outside the loop, free of rounding. A count of 5 gives m = 4 and inner
    // parameters 0.25, 0.5 and 0.75, five points in all.
    for (int k = 1; static_cast<float>(k) < m; ++k) {
        const glm::vec3 b = CalculateBezierPoint(step * static_cast<float>(k), p0, handlerP0, handlerP1, p1);
        points.emplace_back(b.x, b.y);
    }
    points.emplace_back(p1.x, p1.y);
    return points;
}

glm::vec3 BezierCalculations::CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 handlerP0, glm::vec3 handlerP1,
                                                   glm::vec3 p1) {
    const float u = 1 - t;
    const float tt = t * t;
    const float uu = u * u;
    glm::vec3 p = uu * u * p0;
    p += 3 * uu * t * handlerP0;
    p += 3 * u * tt * handlerP1;
    p += tt * t * p1;
    return p;
}
