/*
 * Builds the in-run's sliding line, wraps it in a closed body outline and answers position queries
 * on it. Build samples and extends the line through GetLine, then calls GetInRun twice: on the
 * dense line for the collision polygon and the in-run data, and on the reduced line for the
 * arrays. GetInRun finishes the outline with AddTop. GetLengthPoint with the gate flag stores the
 * gate points that GetInitialPosition reads, so it has to be called first.
 */
#include "hill/geometry/in_run_geometry.h"

#include "foundation/helpers/points_functions.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/build/create_collider_helper.h"
#include "hill/geometry/operations.h"
#include "hill/geometry/profile_geometry.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Below the line as it runs back uphill; a zero-length piece has no normal.
glm::vec2 DownNormal(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    if (length <= 0) return {0, 0};
    // A piece d = (-2, 0) gives (0, -1), which points down. For a piece running towards larger x
    // the result would point up, so GetInRun passes points of the reversed line.
    return glm::vec2(-d.y, d.x) / length;
}

// The unit direction of the line's last piece that has a length.
glm::vec2 LastDirection(const std::vector<glm::vec2>& line) {
    // The line must not be empty, because size() - 1 would wrap around. If all points coincide,
    // the zero vector is returned.
    for (size_t i = line.size() - 1; i >= 1; --i) {
        const glm::vec2 d = line[i] - line[i - 1];
        const float length = glm::length(d);
        if (length > 0) return d / length;
    }
    return {0, 0};
}

// Corners of the start platform behind the line's first point (g, y0), listed from the line
// outwards; AddTop places them in reverse. Corners 0.001 apart keep four distinct points where the
// shape has fewer visible corners. An unlisted shape number gets the 5 by 5 block of the default
// case.
std::array<glm::vec2, 4> TopShape(int shape, float g, float y0) {
    const glm::vec2 t0(g - 0.001f, y0);
    switch (shape) {
    case 0: return {t0, {g - 2.5f, y0}, {g - 2.5f, y0 - 5}, {g, y0 - 5}};
    case 1: return {t0, {g - 2.5f, y0 - 4.998f}, {g - 2.5f, y0 - 4.999f}, {g, y0 - 5}};
    case 2: return {t0, {g - 2.5f, y0 - 0.001f}, {g - 2.5f, y0 - 0.002f}, {g - 2.5f, y0 - 0.003f}};
    case 3: return {t0, {g, y0 - 0.001f}, {g, y0 - 0.002f}, {g, y0 - 0.003f}};
    case 4: return {t0, {g - 2.5f, y0 - 4.999f}, {g - 2.5f, y0 - 5}, {g, y0 - 5}};
    case 5: return {t0, {g, y0 - 4.998f}, {g, y0 - 4.999f}, {g, y0 - 5}};
    case 6: return {t0, {g, y0 + 5}, {g - 5, y0 + 5}, {g - 5, y0 + 4.999f}};
    case 7: return {t0, {g, y0 + 5}, {g - 2.5f, y0 + 5}, {g - 2.5f, y0}};
    case 8: return {t0, {g, y0 + 5}, {g - 5, y0 + 5}, {g - 5, y0}};
    case 9: return {t0, {g, y0 + 5}, {g - 5, y0 + 5}, {g - 5, y0 - 5}};
    case 11: return {t0, {g - 5, y0}, {g - 5, y0 - 8}, {g, y0 - 8}};
    default: return {t0, {g - 5, y0}, {g - 5, y0 - 5}, {g, y0 - 5}};
    }
}

}  // namespace

std::vector<glm::vec2> InRunGeometry::GetLine(const HillData& hill) {
    const HillConstruction& c = hill.construction;
    if (!c.bezier_in_run_v) return {};
    std::optional<std::vector<glm::vec2>> sampled =
        BezierCollider2D::GenerateBezierStatic(*c.bezier_in_run_v, c.GetBezierOffset(true, false));
    if (!sampled || sampled->size() < 2) return {};
    std::vector<glm::vec2> line = std::move(*sampled);
    const InRunProperties& inrun = hill.inrun;
    // The first piece gives the direction of the extension, so it needs a length.
    if (inrun.startLength > 0 && glm::distance(line[0], line[1]) > 0) {
        const glm::vec3 start = ProfileGeometry::GetPointOnLineDistanceNew(glm::vec3(line[0], 0), glm::vec3(line[1], 0),
                                                                           -inrun.startLength);
        line.insert(line.begin(), glm::vec2(start));
    }
    // The count includes a start point inserted above, so a sampled line of two points can qualify
    // too.
    if (inrun.tableLength > 0 && line.size() >= 3) {
        // The next piece continues the last one's direction and grows like it did; the direction
        // comes from the piece itself, since a per-coordinate growth ratio has no value on a
        // horizontal or vertical piece.
        const glm::vec2 a = line[line.size() - 3];
        const glm::vec2 b = line[line.size() - 2];
        const glm::vec2 c3 = line.back();
        const float last = glm::distance(b, c3);
        const float before = glm::distance(a, b);
        const glm::vec2 direction = LastDirection(line);
        // Continues the ratio between the last two pieces: lengths 2 and then 3 give 3 * 3 / 2 =
        // 4.5. If the piece before has no length, the last length is repeated.
        const float step = last > 0 && before > 0 ? last * last / before : last;
        if (glm::length(direction) > 0 && step > 0) {
            const glm::vec2 e = c3 + direction * step;
            const glm::vec3 end =
                ProfileGeometry::GetPointOnLineDistanceNew(glm::vec3(e, 0), glm::vec3(c3, 0), -inrun.tableLength);
            line.push_back(glm::vec2(end));
        }
    }
    return line;
}

InRunGeometry InRunGeometry::Build(const HillData& hill, bool is_hill_to_play, int colliderPointsQuantity) {
    InRunGeometry g;
    g.hillPosition = hill.construction.hill_position.Convert();
    g.BezierLine = GetLine(hill);
    // A hill without a usable line returns here with its position set and the arrays empty, which
    // the point queries check for.
    if (g.BezierLine.size() < 2) return g;
    const glm::vec3 offset = hill.construction.GetBezierOffset(true, false);
    // The base gets the same offset as the sampled line, so that the height between them is
    // measured in one coordinate system.
    const glm::vec2 basePosition = hill.inrun.base_position.Convert() + glm::vec2(offset.x, offset.y);
    g.polygon = GetInRun(g.BezierLine, hill.inrun, basePosition, &g.IRD);
    g.IRD.line = g.BezierLine;
    const std::vector<glm::vec2> reduced =
        CreateColliderHelper::BLReduction(g.BezierLine, is_hill_to_play, 1, colliderPointsQuantity);
    g.InRun = Operations::Vec2ToVec3Array(reduced);
    // No data pointer is passed, so IRD keeps the values taken from the dense line.
    g.InRunWhole = Operations::Vec2ToVec3Array(GetInRun(reduced, hill.inrun, basePosition));
    // The outline's last point is the platform corner 0.001 before the line's first point, because
    // AddTop inserts the other corners ahead of it.
    g.InRunLong = Operations::InsertIntoIndex(g.InRun, g.InRunWhole.back(), 0);
    g.InRunLongWithTop = g.InRunLong;
    const glm::vec3 secondToLast = g.InRunWhole[g.InRunWhole.size() - 2];
    // Adds the next platform corner only if it lies clearly behind the line. With the default top
    // shape it is about 5 behind and is added; with top shape 3 it is level with the start and is
    // left out.
    if (secondToLast.x < g.InRunWhole.back().x - 0.5f) {
        g.InRunLongWithTop = Operations::InsertIntoIndex(g.InRunLong, secondToLast, 0);
    }
    return g;
}

std::array<float, 2> InRunGeometry::CalcuateHillMod(glm::vec2 pos, const std::vector<glm::vec2>& points) {
    // The base's x, and the height of the line's last point above the base: a last point at y = 13
    // over a base at y = 10 gives 3.
    return {pos.x, points.back().y - pos.y};
}

std::vector<glm::vec2> InRunGeometry::GetInRun(const std::vector<glm::vec2>& points, const InRunProperties& inrun,
                                               glm::vec2 basePosition, InRunData* data) {
    // At least two points are needed, since the take-off angle is taken from the last two.
    const int n = static_cast<int>(points.size());
    const std::array<float, 2> baseShape = CalcuateHillMod(basePosition, points);
    const float baseX = baseShape[0];
    const float h = baseShape[1];
    if (data) {
        data->takeoffPoint = glm::vec3(points.back(), 0);
        data->takeoffAngle = PointsFunctions::PointsAngle(points[n - 2], points[n - 1]);
        data->heightSaved = h;
    }
    const glm::vec2 first = points.front();
    const glm::vec2 last = points.back();
    // Slots 0 to n - 1 hold the line, n and n + 1 the drop at the take-off, and n + 2 to 2n + 1
    // the underside running back to the start.
    std::vector<glm::vec2> polygon(2 * n + 2);
    for (int i = 0; i < n; ++i) polygon[i] = points[i];
    if (inrun.base_shape == 1 || inrun.base_shape == 2) {
        // For these shapes the underside starts right below the edge, so the two drop slots are
        // filled with points just under it.
        polygon[n] = {last.x, last.y - 0.001f};
        polygon[n + 1] = {last.x, last.y - 0.002f};
    } else {
        polygon[n] = {last.x, last.y - h};
        polygon[n + 1] = {baseX, last.y - h};
    }
    const std::vector<glm::vec2> r = Operations::ReverseVector(points);
    if (inrun.base_shape == 1) {
        // A constant thickness h under the line.
        polygon[n + 2] = r[0] + DownNormal(r[0], r[1]) * (h - 0.001f);
        // Each slot offsets the point before it, so r[0] appears twice, first at h - 0.001 and
        // then at h, to keep the points distinct. With n = 3 the slots come from r[0], r[0] and
        // r[1].
        for (int j = 1; j < n; ++j) polygon[n + 2 + j] = r[j - 1] + DownNormal(r[j - 1], r[j]) * h;
    } else if (inrun.base_shape == 2) {
        for (int j = 0; j <= n - 2; ++j) polygon[n + 2 + j] = {r[j].x, r[j].y - h};
        polygon[2 * n + 1] = {first.x + 0.001f, first.y - h};
    } else {
        // A straight underside, from just beside the base corner to about 5 below the line's first
        // point, divided into n points to fill the remaining slots.
        const std::vector<glm::vec2> underside = ProfileGeometry::GetPointsOnLine(
            polygon[n + 1] - glm::vec2(0.001f, 0.001f), {first.x + 0.001f, first.y - 5.001f}, n);
        for (int j = 0; j < n; ++j) polygon[n + 2 + j] = underside[j];
    }
    const float g = first.x;
    const float y0 = first.y;
    if (inrun.top_shape == 1 && 2 * n - 1 < static_cast<int>(polygon.size())) polygon[2 * n - 1] = {g - 2.5f, y0 - 5};
    AddTop(polygon, TopShape(inrun.top_shape, g, y0));
    return polygon;
}

// Appends the corner next to the line, then inserts each further corner in front of the previous
// one. The outline thus ends with top[3], top[2], top[1], top[0] and closes onto the line's first
// point.
void InRunGeometry::AddTop(std::vector<glm::vec2>& input, const std::array<glm::vec2, 4>& top) {
    input.push_back(top[0]);
    int added = 1;
    for (int k = 1; k < 4; ++k) {
        const int insertIndex = static_cast<int>(input.size()) - added;
        input.insert(input.begin() + insertIndex, top[k]);
        // A platform point that would make the outline cross itself is dropped with the rest.
        if (ProfileGeometry::CheckIntersectPass(input, insertIndex, k == 3)) {
            input.erase(input.begin() + insertIndex);
            return;
        }
        ++added;
    }
}

glm::vec2 InRunGeometry::GetLengthPoint(float distanceToSet, bool isGate) {
    const ProfileGeometry::LinePoint found = ProfileGeometry::GetPointAtLength(InRun, distanceToSet);
    const glm::vec2 point(found.point);
    if (isGate && !InRun.empty()) {
        const glm::vec2 shift(hillPosition);
        const int last = static_cast<int>(InRun.size()) - 1;
        // A gate at or past the end of the in-run stands on its last point.
        const bool atEnd = distanceToSet >= ProfileGeometry::GetLineTotalDistance(InRun);
        // Both indices are clamped, so at the end of the line the points before and after the gate
        // are the same.
        const int before = atEnd ? last : std::min(found.index, last);
        // The gate points are stored relative to the hill position, which GetInitialPosition adds
        // back; the returned point is not shifted.
        GatePoint = point - shift;
        GatePointBefore = glm::vec2(InRun[before]) - shift;
        GatePointAfter = glm::vec2(InRun[std::min(before + 1, last)]) - shift;
    }
    return point;
}

glm::vec3 InRunGeometry::GetInitialPosition() const {
    auto unit = [](glm::vec2 d) {
        const float length = glm::length(d);
        return length > 0 ? d / length : glm::vec2(0);
    };
    glm::vec2 position;
    // The farther neighbour gives the direction, since the gate may lie on the other one. The two
    // branches look opposite ways along the line and so rotate opposite ways: (-1, 0) and (1, 0)
    // both give the normal (0, 1).
    if (glm::distance(GatePoint, GatePointBefore) > glm::distance(GatePoint, GatePointAfter)) {
        const glm::vec2 d = unit(GatePointBefore - GatePoint);
        position = GatePoint + 0.77f * glm::vec2(d.y, -d.x);
    } else {
        const glm::vec2 d = unit(GatePointAfter - GatePoint);
        position = GatePoint + 0.77f * glm::vec2(-d.y, d.x);
    }
    return {position.x + hillPosition.x, position.y + hillPosition.y, 0};
}

glm::vec3 InRunGeometry::GetInRunPoint(float zeroToOne) const {
    if (InRun.empty()) return glm::vec3(0);
    // The argument must stay within 0 to 1, as the index is not clamped. It is truncated: 11
    // points at 0.58 give index 5.
    return InRun[static_cast<size_t>(static_cast<float>(InRun.size() - 1) * zeroToOne)];
}

glm::vec3 InRunGeometry::GetInRunPointPercentage(float percentage) const {
    if (InRun.empty()) return glm::vec3(0);
    // Takes a fraction, not a number up to 100. Scaling by the full size makes 1 land one past the
    // end, hence the clamp: 10 points at 1 give index 9.
    const size_t index = static_cast<size_t>(static_cast<float>(InRun.size()) * percentage);
    return InRun[std::min(index, InRun.size() - 1)];
}

// A width of 2.4 gives (2.4 - 0.4) / 2 = 1.
float InRunGeometry::HalfSizeInRun(float width) { return (width - 0.25f - 0.15f) * 0.5f; }
