/*
 * Simplifies a line by recursive splitting: Reduce collects the indices of points farther from
 * their chord than the tolerance, and DouglasPeuckerReduction sorts them and copies out the
 * points. There is no limit on the number of points kept.
 */
#include "hill/geometry/bezier_reduction.h"

#include <algorithm>
#include <cmath>

std::vector<glm::vec2> BezierReduction::DouglasPeuckerReduction(const std::vector<glm::vec2>& Points,
                                                                double Tolerance) {
    if (Points.size() < 3) return Points;
    const int first = 0;
    int last = static_cast<int>(Points.size()) - 1;
    std::vector<int> kept = {first, last};
    // A closed line is measured against its last point that differs from the start.
    while (last >= 0 && Points[first] == Points[last]) --last;
    // When all points coincide, last has dropped to -1 and the result is just the two end points.
    if (last > first) Reduce(Points, first, last, Tolerance, kept);
    // Reduce adds indices in the order of its recursion, not in line order.
    std::sort(kept.begin(), kept.end());
    std::vector<glm::vec2> output;
    output.reserve(kept.size());
    for (int i : kept) output.push_back(Points[i]);
    return output;
}

void BezierReduction::Reduce(const std::vector<glm::vec2>& points, int first, int last, double tolerance,
                             std::vector<int>& kept) {
    double maxDistance = 0;
    int farthest = 0;
    for (int i = first; i < last; ++i) {
        const double d = PerpendicularDistance(points[first], points[last], points[i]);
        if (d > maxDistance) {
            maxDistance = d;
            farthest = i;
        }
    }
    // Index 0 doubles as "nothing found"; it is the start of the whole line and is already kept.
    if (maxDistance > tolerance && farthest != 0) {
        kept.push_back(farthest);
        Reduce(points, first, farthest, tolerance, kept);
        Reduce(points, farthest, last, tolerance, kept);
    }
}

double BezierReduction::PerpendicularDistance(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    const double area = std::abs(0.5 * (double(a.x) * b.y + double(b.x) * p.y + double(p.x) * a.y - double(b.x) * a.y -
                                        double(p.x) * b.y - double(a.x) * p.y));
    const double bottom = std::hypot(double(a.x) - b.x, double(a.y) - b.y);
    // Twice the triangle's area over its base is its height. For a = (0, 0), b = (4, 0), p = (1,
    // 3) the area is 6, the base 4 and the distance 3. It is measured to the infinite line through
    // a and b.
    return area / bottom * 2;
}
