/*
 * Converts between points and distances along a polyline whose vertices run by rising x.
 * FindIndexOfDistance and FindIndexOfPoint locate the segment, by summed segment lengths or by x
 * alone, and the other lookups build on them. FindIndexOfDistance reports a miss with negative
 * codes, which must be handled before they are used as an index. No state is kept between calls.
 */
#include "competition/scoring/measurement_functions.h"

#include "engine/core/log.h"
#include "foundation/helpers/common_functions.h"

#include <algorithm>
#include <string>

std::vector<glm::vec3> MeasurementFunctions::MeasurementLineFromOutline(const std::vector<glm::vec2>& outline,
                                                                        float takeoffX) {
    int a = 0;
    // Ends on the last vertex before the take-off edge, or on 0 when the first vertex is already
    // at or past it. If no vertex reaches the edge, the count below becomes -3 and the line is
    // empty.
    for (int i = 0; i < static_cast<int>(outline.size()) && outline[i].x < takeoffX; ++i) a = i;
    int count = static_cast<int>(outline.size()) - a - 4;
    if (count < 1) return {};
    std::vector<glm::vec3> line;
    line.reserve(count);
    // The edge itself takes the height of the next outline vertex, so the line starts level. With
    // 10 vertices and a = 2 the count is 4: the edge, then vertices 3, 4 and 5, with 6 to 9 left
    // out.
    line.emplace_back(takeoffX, outline[a + 1].y, 0.0f);
    for (int i = 1; i < count; ++i) line.emplace_back(outline[a + i].x, outline[a + i].y, 0.0f);
    return line;
}

float MeasurementFunctions::GetTotalDistanceToIndex(int index, const std::vector<glm::vec3>& line) {
    float total = 0;
    // An index past the end sums the whole line; a negative index or an empty line gives 0.
    for (int i = 0; i < index && i + 1 < static_cast<int>(line.size()); ++i)
        total += glm::distance(line[i], line[i + 1]);
    return total;
}

float MeasurementFunctions::GetLineTotalDistance(const std::vector<glm::vec3>& line) {
    return GetTotalDistanceToIndex(static_cast<int>(line.size()) - 1, line);
}

int MeasurementFunctions::FindIndexOfDistance(float distance, const std::vector<glm::vec3>& line) {
    if (std::isnan(distance) || distance < 0) return -1;
    float end = 0;
    for (int i = 0; i + 1 < static_cast<int>(line.size()); ++i) {
        end += glm::distance(line[i], line[i + 1]);
        // The strict comparison gives a distance that falls exactly on a vertex to the segment
        // starting there. With segments of 3 and 4 m, 3 returns 1, 7 returns the last vertex, 2,
        // through the check after the loop, and 7.5 returns -9.
        if (end > distance) return i;
    }
    if (distance == end) return static_cast<int>(line.size()) - 1;
    return -9;
}

int MeasurementFunctions::FindIndexOfPoint(glm::vec3 point, const std::vector<glm::vec3>& line, bool getFormer) {
    int count = static_cast<int>(line.size());
    int j = count - 1;
    for (int i = 0; i < count; ++i) {
        // Looks for the first vertex strictly beyond the point and falls back to the last one. For
        // x of 0, 10 and 20, a point at 10 gives 2, or 1 with getFormer; a point at 25 gives the
        // same, so getFormer still names the start of a real segment.
        if (line[i].x > point.x) {
            j = i;
            break;
        }
    }
    if (getFormer) return std::max(j - 1, 0);
    return j;
}

bool MeasurementFunctions::IsInTheLine(glm::vec3 point, const std::vector<glm::vec3>& line) {
    if (line.empty()) return false;
    float minX = line[0].x;
    float maxX = line[0].x;
    // Scans every vertex, so this test does not rely on their order. Points level with either end
    // count as outside.
    for (const glm::vec3& p : line) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    return point.x > minX && point.x < maxX;
}

glm::vec3 MeasurementFunctions::FindClosestPoint(const std::vector<glm::vec3>& line, glm::vec3 point,
                                                 float maxDistance) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    glm::vec3 best(inf);
    float bestDistance = inf;
    bool found = false;
    int k = FindIndexOfPoint(point, line, true);
    // Only vertices near the point's x are tried, so a closer vertex further along a steep or
    // folded line is not found. On equal distances the one tried first wins.
    for (int offset : {0, 1, -1, 2, -2}) {
        int i = k + offset;
        if (i < 0 || i >= static_cast<int>(line.size())) continue;
        float d = glm::distance(line[i], point);
        if (!std::isnan(maxDistance) && d > maxDistance) continue;
        if (!found || d < bestDistance) {
            best = line[i];
            bestDistance = d;
            found = true;
        }
    }
    return best;
}

int MeasurementFunctions::GetLineIndexAtPoint(float distance, bool getFormer, const std::vector<glm::vec3>& line) {
    const int i = FindIndexOfDistance(distance, line);
    if (getFormer) return i;
    // Stepping forward turns -1 into vertex 0, so a negative distance starts at the beginning. The
    // code -9 and the last vertex have no valid successor and are returned as they are.
    return i + 1 >= 0 && i + 1 < static_cast<int>(line.size()) ? i + 1 : i;
}

namespace {

std::vector<glm::vec2> VerticesFromTo(int first, int last, const std::vector<glm::vec3>& line) {
    std::vector<glm::vec2> points;
    // Clamps the range to the line; a negative last index yields an empty list.
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(line.size()); ++i) points.emplace_back(line[i]);
    return points;
}

}  // namespace

std::vector<glm::vec2> MeasurementFunctions::GetAllPointsBetween(float distanceA, float distanceB,
                                                                 const std::vector<glm::vec3>& line) {
    return VerticesFromTo(GetLineIndexAtPoint(distanceA, false, line), FindIndexOfDistance(distanceB, line), line);
}

std::vector<glm::vec2> MeasurementFunctions::GetAllPointsBetween(glm::vec3 a, glm::vec3 b,
                                                                 const std::vector<glm::vec3>& line) {
    if (line.empty()) return {};
    return VerticesFromTo(FindIndexOfPoint(a, line, false), FindIndexOfPoint(b, line, true), line);
}

std::optional<glm::vec2> MeasurementFunctions::lineLineIntersection(const std::vector<glm::vec3>& line,
                                                                    glm::vec3 point) {
    const int k = FindIndexOfPoint(point, line, true);
    // Ensures that vertex k + 1 exists, which fails for a line of fewer than two vertices. A point
    // past either end is still matched with the end segment, whose straight line is extended to
    // it.
    if (k < 0 || k > static_cast<int>(line.size()) - 2) return std::nullopt;
    // The 10 units only give the second line a vertical direction; both lines are treated as
    // endless, so the point may be above or below the segment.
    return lineLineIntersection(glm::vec2(point), glm::vec2(point) - glm::vec2(0, 10), glm::vec2(line[k]),
                                glm::vec2(line[k + 1]));
}

std::optional<glm::vec2> MeasurementFunctions::lineLineIntersection(glm::vec2 A, glm::vec2 B, glm::vec2 C,
                                                                    glm::vec2 D) {
    const double ax = A.x, ay = A.y, bx = B.x, by = B.y, cx = C.x, cy = C.y, dx = D.x, dy = D.y;
    // Each line is written as p * x + q * y = r and the pair is solved by determinants. For A (2,
    // 5), B (2, -5), C (0, 0) and D (4, 8), d is 40, e is -20 and f is 0, giving (2, 4).
    const double d = (by - ay) * (cx - dx) - (ax - bx) * (dy - cy);
    if (d == 0) return std::nullopt;
    const double e = ax * (by - ay) + ay * (ax - bx);
    const double f = cx * (dy - cy) + cy * (cx - dx);
    return glm::vec2(static_cast<float>((e * (cx - dx) - f * (ax - bx)) / d),
                     static_cast<float>((f * (by - ay) - e * (dy - cy)) / d));
}

PointData MeasurementFunctions::GetPointData(const std::vector<glm::vec3>& lineIn, float distance, glm::vec3 point,
                                             float xExact, bool ignoreDepth) {
    std::vector<glm::vec3> flat;
    const std::vector<glm::vec3>* linePtr = &lineIn;
    // Works on a copy with z removed, so lengths are measured in the x-y plane and the caller's
    // line stays untouched.
    if (ignoreDepth) {
        flat = lineIn;
        for (glm::vec3& p : flat) p.z = 0;
        point.z = 0;
        linePtr = &flat;
    }
    const std::vector<glm::vec3>& line = *linePtr;
    if (line.size() < 2) return {};
    // Replaces any given distance, so passing xExact selects the distance-to-point branch even
    // when the distance is NaN.
    if (!std::isnan(xExact)) distance = xExact - line[0].x;

    if (std::isnan(distance)) {
        int k = FindIndexOfPoint(point, line, true);
        // For vertices (0, 0), (3, 4), (6, 8) and the point (4, 5), the vertex before is 1, so 5 +
        // 1.414 gives 6.41. The point need not lie on the line; a point before the start also gets
        // a positive distance, and only onLine tells it apart.
        float d = CommonFunctions::Round001(GetTotalDistanceToIndex(k, line) + glm::distance(line[k], point));
        return {k, d, point, IsInTheLine(point, line)};
    }

    int last = static_cast<int>(line.size()) - 1;
    int k = FindIndexOfDistance(distance, line);
    PointData result;
    result.distance = distance;
    if (k == -9) {
        float total = GetLineTotalDistance(line);
        glm::vec3 dir = glm::normalize(line[last] - line[last - 1]);
        result.index = last;
        result.point = line[last] + dir * (distance - total);
        result.onLine = false;
    } else if (k == -1) {
        // NaN was dealt with above, so -1 means a negative distance here, and multiplying by it
        // extends the first segment backwards.
        glm::vec3 dir = glm::normalize(line[1] - line[0]);
        result.index = 0;
        result.point = line[0] + dir * distance;
        result.onLine = false;
    } else {
        float vertexDistance = GetTotalDistanceToIndex(k, line);
        result.index = k;
        result.onLine = true;
        float rest = distance - vertexDistance;
        // Remainders under half a centimetre snap to the vertex. The test for the last vertex is
        // required, since a distance equal to the full length has no next vertex to head for.
        if (rest < 0.005f || k == last)
            result.point = line[k];
        else
            result.point = line[k] + glm::normalize(line[k + 1] - line[k]) * rest;
    }
    if (result.point.x == 0 && result.point.y == 0)
        Log::Warning("E KU POINT =  0 cos nie tak : " + std::to_string(distance));
    return result;
}
