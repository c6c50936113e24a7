/*
 * Finds points along profiles by path length, closes profiles into solid bodies and tests segments
 * for crossings. GetPointAtLength does the walking, and CutLimitLengthBetween calls it once for
 * each end of its window and copies the profile points in between. Create3DModelNew makes a top
 * line and a reversed bottom line, joins them into one outline, mirrors that across z = 0 and
 * passes both outlines to the mesh generator. The crossing checks are layered, from two segments,
 * to a segment against part of a polyline, to the segments around one point. The functions keep no
 * state.
 */
#include "hill/geometry/profile_geometry.h"

#include "hill/geometry/linear_function_calculator.h"
#include "hill/mesh/mesh_generator.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Direction of the first (or, from the end, last) segment that has a length.
glm::vec3 EndDirection(const std::vector<glm::vec3>& line, bool fromStart) {
    const int n = static_cast<int>(line.size());
    for (int k = 0; k + 1 < n; ++k) {
        // From the end, the search goes backwards: with 4 points it tries the segments starting at
        // 2, 1 and 0. The direction still points forward along the line in both cases.
        const int a = fromStart ? k : n - 2 - k;
        const glm::vec3 d = line[a + 1] - line[a];
        const float length = glm::length(d);
        if (length > 0) return d / length;
    }
    // Reached when the line has no segment with a length. GetPointAtLength then stays on the end
    // point instead of dividing by zero.
    return {0, 0, 0};
}

}  // namespace

ProfileGeometry::LinePoint ProfileGeometry::GetPointAtLength(const std::vector<glm::vec3>& line, float distance) {
    if (line.size() < 2) return {};
    // The direction points forward, so a negative distance steps back from the first point: -2 on
    // a line starting at x = 0 along x gives x = -2.
    if (distance < 0) return {0, line.front() + EndDirection(line, true) * distance, false};
    float walked = 0;
    for (int i = 0; i + 1 < static_cast<int>(line.size()); ++i) {
        const float segment = glm::distance(line[i], line[i + 1]);
        // Stepping over an empty segment avoids the division by its length below and makes `index`
        // name the later of two equal points.
        if (segment <= 0) continue;
        // A length that ends exactly on a point belongs to the segment that starts there.
        if (walked + segment > distance) {
            const float remainder = distance - walked;
            if (remainder < 0.005f) return {i, line[i], true};
            // For points at x = 0, 4 and 10 and a distance of 7, the first segment leaves `walked`
            // at 4; the remainder 3 of a segment of 6 gives the fraction 0.5, so the result is x =
            // 7 with index 1.
            return {i, line[i] + (line[i + 1] - line[i]) * (remainder / segment), true};
        }
        walked += segment;
    }
    const int last = static_cast<int>(line.size()) - 1;
    const float beyond = distance - walked;
    // The whole length still lies on the last segment.
    if (beyond < 0.005f) return {last - 1, line.back(), true};
    // The index is now the last point itself, so a cut that runs past the end still copies that
    // point before the extended one.
    return {last, line.back() + EndDirection(line, false) * beyond, false};
}

float ProfileGeometry::GetLineTotalDistance(const std::vector<glm::vec3>& line) {
    float total = 0;
    // Adds the segments in the same order as GetPointAtLength, so asking that method for this
    // total leads to the last point.
    for (size_t i = 1; i < line.size(); ++i) total += glm::distance(line[i - 1], line[i]);
    return total;
}

MeshData ProfileGeometry::Create3DModelNew(const std::vector<glm::vec3>& vertices, PolygonType type, float slope_height,
                                           glm::vec4 color) {
    std::vector<glm::vec3> top;
    std::vector<glm::vec3> bottom;
    // Five is one profile point plus the four corners. A shorter slope leaves `top` empty and
    // yields an empty mesh.
    if (type == PolygonType::SLOPE && vertices.size() >= 5) {
        // The slope outline ends with four corners: far end moved out, far bottom, near bottom,
        // near end moved out. Dropping the two bottom corners and moving the near end to the
        // front leaves the profile with a horizontal run-out at both ends.
        const float bottomY = vertices[vertices.size() - 2].y;
        // Corners are found by counting from the back, so the order in which the outline was built
        // matters. P0 P1 C1 C2 C3 C4 loses C3, then C2, and moving C4 to the front gives C4 P0 P1
        // C1.
        top = Operations::RemoveAt(vertices, static_cast<int>(vertices.size()) - 2);
        top = Operations::RemoveAt(top, static_cast<int>(top.size()) - 2);
        glm::vec3 nearEnd = top.back();
        nearEnd.z = top.front().z;
        top.pop_back();
        top = Operations::InsertIntoIndex(top, nearEnd, 0);
        // NaN gives a flat underside at the outline's bottom height; a number gives an underside
        // that follows the profile that far below it.
        bottom = std::isnan(slope_height) ? Operations::ReplaceVector(top, Axis::Y, bottomY)
                                          : Operations::ModifyVector(top, Axis::Y, -slope_height);
        // Reversed so that the joined outline turns down at the far end and comes back beneath the
        // top; in the same order the outline would cross itself.
        bottom = Operations::ReverseVector(bottom);
    } else if (type == PolygonType::ADDITION) {
        top = vertices;
        // The addition's underside is the straight chord between its ends, and `slope_height` has
        // no part in it.
        bottom = Operations::ReverseVector(OverrideYSpecial(top));
    }
    // Also the way out for IN_RUN, for which neither branch above fills `top`.
    if (top.empty()) return {};
    const std::vector<glm::vec3> outline1 = Operations::MergeVectors(std::vector<std::vector<glm::vec3>>{top, bottom});
    const std::vector<glm::vec3> outline2 = Operations::VectorMirroredZ(outline1);
    MeshData body =
        MeshGenerator::CreateObject(outline1, outline2, color, MeshGenerator::TextureType::SOLID, false, false, true);
    body.name = type == PolygonType::SLOPE ? "SLOPENEW" : "ADDITIONNEW";
    return body;
}

std::vector<glm::vec3> ProfileGeometry::OverrideY(const std::vector<glm::vec3>& vertices, float Y) {
    return Operations::ReplaceVector(vertices, Axis::Y, Y);
}

std::vector<glm::vec3> ProfileGeometry::OverrideYSpecial(const std::vector<glm::vec3>& vertices) {
    if (vertices.empty()) return {};
    const glm::vec3 first = vertices.front();
    const glm::vec3 last = vertices.back();
    const float span = last.x - first.x;
    const LinearFunctionCalculator chord({0, 1}, {first.y, last.y});
    std::vector<glm::vec3> output = vertices;
    // The fraction is 0 at the first point and 1 at the last. With ends (0, 10) and (20, 0), a
    // point at x = 5 gets 0.25 and so y = 7.5.
    for (glm::vec3& p : output) p.y = span != 0 ? chord.CalculateParameter((p.x - first.x) / span) : first.y;
    return output;
}

std::vector<glm::vec3> ProfileGeometry::GetPolygon(const std::vector<glm::vec3>& vertices2D, int index,
                                                   glm::vec3 offset) {
    const glm::vec3 p = vertices2D[index];
    const glm::vec3 next = vertices2D[(index + 1) % vertices2D.size()];
    // The corners go round the edge of the quad. Swapping the last two would make its sides cross.
    // `index` must name an existing point.
    return {p, p + offset, next + offset, next};
}

glm::vec2 ProfileGeometry::OffsetVectorPerpendicular(glm::vec2 A, glm::vec2 B, float distance) {
    const glm::vec2 d = A - B;
    const float length = glm::length(d);
    if (length <= 0) return B;
    // The offset is at right angles to the line at B, to the left of the direction A to B for a
    // positive distance. A = (0, 0), B = (10, 0) and distance 2 give (10, 2). Equal points have no
    // direction, so B comes back.
    return {B.x + d.y / length * distance, B.y - d.x / length * distance};
}

glm::vec3 ProfileGeometry::GetPointOnLineDistance(glm::vec3 p1_ref_point, glm::vec3 p2, float distance) {
    const double length = glm::distance(glm::dvec3(p1_ref_point), glm::dvec3(p2));
    if (length <= 0) return p1_ref_point;
    // Doubles limit rounding in the weighted sum. The fraction is not clamped: with a length of
    // 10, distance 4 gives 0.4 and distance 15 gives a point 5 beyond p2.
    const double a = distance / length;
    return glm::vec3(a * glm::dvec3(p2) + (1 - a) * glm::dvec3(p1_ref_point));
}

glm::vec3 ProfileGeometry::GetPointOnLineDistanceNew(glm::vec3 p1_ref_point, glm::vec3 p2, float distance) {
    const float d = glm::distance(p1_ref_point, p2);
    if (d <= 0) return p1_ref_point;
    // A negative distance is not a plain path length here: with D = 2 and distance -1, t is -0.5 -
    // 2 = -2.5, which lies 5 before p1. The method is therefore not interchangeable with
    // GetPointOnLineDistance.
    const float t = distance >= 0 ? distance / d : distance / d - d;
    return p1_ref_point + (p2 - p1_ref_point) * t;
}

std::vector<glm::vec2> ProfileGeometry::GetPointsOnLine(glm::vec2 p1, glm::vec2 p2, int quantity) {
    std::vector<glm::vec2> output;
    if (quantity <= 0) return output;
    output.reserve(static_cast<size_t>(quantity));
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    // A vertical segment steps along y only; one of zero length repeats its point instead of
    // dividing zero by zero.
    const float k = dy / dx;
    // Five points give the fractions 0, 0.25, 0.5 and 0.75. With a quantity of 1 the loop does not
    // run, so quantity - 1 = 0 is not used as a divisor and the result is p2 alone.
    for (int c = 0; c <= quantity - 2; ++c) {
        const float f = static_cast<float>(c) / static_cast<float>(quantity - 1);
        if (dx == 0) {
            output.emplace_back(p1.x, p1.y + dy * f);
        } else if (k != 0) {
            output.emplace_back(p1.x + dy * f / k, p1.y + dy * f);
        } else {
            output.emplace_back(p1.x + dx * f, p1.y);
        }
    }
    // The end is added as given, so it is exact and free of rounding.
    output.push_back(p2);
    return output;
}

std::vector<glm::vec3> ProfileGeometry::LimitHeight(const std::vector<glm::vec3>& input, float limiter_y) {
    std::vector<glm::vec3> output = input;
    for (glm::vec3& p : output) {
        // With a limit of 50, 50.3 becomes 50.001 and 49 stays. A second pass with the same limit
        // changes nothing more.
        if (p.y > limiter_y) p.y = limiter_y + 0.001f;
    }
    return output;
}

std::vector<glm::vec3> ProfileGeometry::CutLimitLengthBetween(const std::vector<glm::vec3>& input,
                                                              float limit_length_start, float limit_length_end) {
    if (input.size() < 2) return input;
    const float end = limit_length_end == 0 ? GetLineTotalDistance(input) : limit_length_end;
    LinePoint a = GetPointAtLength(input, limit_length_start);
    LinePoint b = GetPointAtLength(input, end);
    if (b.index < a.index) std::swap(a, b);
    const int first = std::max(a.index, 0);
    const int second = std::max(b.index, 0);
    std::vector<glm::vec3> output = {a.point};
    // For points at x = 0, 4, 10 and 15 cut from 2 to 12, the ends have indices 0 and 2, so 4 and
    // 10 are copied and the result is 2, 4, 10, 12.
    for (int i = first + 1; i <= second && i < static_cast<int>(input.size()); ++i) output.push_back(input[i]);
    output.push_back(b.point);
    return output;
}

bool ProfileGeometry::isIntersecting(glm::vec2 p1, glm::vec2 p2, glm::vec2 q1, glm::vec2 q2) {
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        // Twice the signed area of triangle a, b, c: positive when c lies left of the direction a
        // to b, zero when the three are in line.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // A negative product means the two end points lie strictly on opposite sides, and this must
    // hold for both segments. Touching or sharing an end point gives zero and does not count, so
    // neighbouring segments of one polyline do not report each other.
    return cross(p1, p2, q1) * cross(p1, p2, q2) < 0 && cross(q1, q2, p1) * cross(q1, q2, p2) < 0;
}

bool ProfileGeometry::CheckForIntersection(const std::vector<glm::vec2>& tempPoints, glm::vec2 p1, glm::vec2 p2) {
    const int n = static_cast<int>(tempPoints.size());
    // Covers the later part of the polyline: with 10 points, i runs from 9 to 6, which tests the
    // segments from 9-8 down to 6-5.
    for (int i = n - 1; i >= n / 2 + 1; --i) {
        if (isIntersecting(p1, p2, tempPoints[i], tempPoints[i - 1])) return true;
    }
    return false;
}

bool ProfileGeometry::CheckIntersectPass(const std::vector<glm::vec2>& input, int insertIndex, bool checkBoth) {
    const int n = static_cast<int>(input.size());
    // True means that a crossing was found. The segment after the point is tested first, and the
    // one before it if `checkBoth` is set; the index tests skip a neighbour that does not exist at
    // either end.
    if (insertIndex + 1 < n && CheckForIntersection(input, input[insertIndex], input[insertIndex + 1])) return true;
    return checkBoth && insertIndex >= 1 && CheckForIntersection(input, input[insertIndex], input[insertIndex - 1]);
}
