/*
 * Builds, for each hill of the open venue, one ground mesh that joins the terrain grid to the
 * sides of the landing slopes. CreateAround gathers slope sides as inner points and terrain edge
 * cells as a ring, orders the ring, drops inner points outside it and removes duplicates.
 * SkirtMesh triangulates both and cuts away what lies on a slope, and Triangulate makes the result
 * a drawn object with a collider. The code keeps no state of its own but reads the static maps and
 * slope sides of HeightMapGeneratorExtender, which must be filled first.
 */
#include "terrain/skirts/tg_help1.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/settings/global_variables.h"
#include "hill/mesh/mesh_data.h"
#include "hill/mesh/mesh_upload.h"
#include "hill/venue/hill_opened.h"
#include "terrain/grid/tmg.h"
#include "terrain/maps/ground_material.h"
#include "terrain/maps/height_map_generator_extender.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

using Extender = HeightMapGeneratorExtender;

namespace {

// A landing slope's side edges begin with the flat run-in that its profile lays back under the
// in-run at the knoll's height. The skirt starts at the knoll: reaching back along the run-in it
// would roof the ground under the in-run and cut through it.
std::vector<glm::vec3> FromTheKnoll(const std::vector<glm::vec3>& side) {
    // Point 1 is the knoll, so a side of five points comes back with four. A side of two points or
    // fewer is returned whole, since dropping one would leave no edge.
    return side.size() > 2 ? std::vector<glm::vec3>(side.begin() + 1, side.end()) : side;
}

// The outline's cells more than a cell behind the knoll, against the slope's downhill direction.
void DropCellsBehindTheKnoll(std::vector<glm::vec3>& outline, const SlopeSides& hill) {
    if (hill.left.size() < 3 || hill.right.size() < 3) return;
    const glm::vec2 knoll =
        (glm::vec2(hill.left[1].x, hill.left[1].z) + glm::vec2(hill.right[1].x, hill.right[1].z)) / 2.0f;
    const glm::vec2 next =
        (glm::vec2(hill.left[2].x, hill.left[2].z) + glm::vec2(hill.right[2].x, hill.right[2].z)) / 2.0f;
    // Normalizing a vector of zero length would give NaN, so the direction is used only when the
    // two midpoints differ.
    if (glm::distance(knoll, next) < 1e-3f) return;
    const glm::vec2 downhill = glm::normalize(next - knoll);
    const float reach = static_cast<float>(TMG::GetRs());
    // The dot product is the signed distance from the knoll along the slope. With a reach of 2, a
    // cell at -1.5 stays and one at -3 goes.
    std::erase_if(outline,
                  [&](const glm::vec3& p) { return glm::dot(glm::vec2(p.x, p.z) - knoll, downhill) < -reach; });
}

// A polygon whose edges are sorted into bands across y, so that a point meets only the edges that
// reach its band: IsPointInPolygon's own box test and edge test, edge for edge. An edge the point
// does not reach in y never turns the answer, and the turns of the others may come in any order.
class BandedPolygon {
public:
    // Edge i runs from point i - 1 to point i, with edge 0 closing the ring from the last point.
    // Fewer than three points leave `bands` empty, which Contains takes as nothing inside.
    explicit BandedPolygon(const std::vector<glm::vec2>& polygon)
        : polygon(polygon), box(Extender::IsPointInPolygonGetMinMaxes(polygon)) {
        if (polygon.size() < 3) return;
        const size_t count = std::min<size_t>(polygon.size() / 4 + 1, 256);
        low = static_cast<float>(box[2]);
        // A box without a finite height keeps every edge in one band.
        const float height = static_cast<float>(box[3]) - low;
        // The scale from y to band number: 40 points give 11 bands, and over a height of 22 that
        // makes 0.5. A scale of 0 sends y to band 0.
        perBand = height > 0.0f && std::isfinite(height) ? static_cast<float>(count) / height : 0.0f;
        bands.resize(count);
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const float a = polygon[i].y, b = polygon[j].y;
            if (std::isnan(a) || std::isnan(b)) continue;  // no y is below one and not below the other
            for (size_t band = Band(std::min(a, b)); band <= Band(std::max(a, b)); ++band) bands[band].push_back(i);
        }
    }

    bool Contains(glm::vec2 p) const {
        // The box test must come first because Band clamps: a point above or below the polygon
        // would otherwise be tested against the last or first band.
        if (bands.empty() || p.x < box[0] || p.x > box[1] || p.y < box[2] || p.y > box[3]) return false;
        bool inside = false;
        for (const size_t i : bands[Band(p.y)]) {
            if (Extender::EdgeCrossesRayRightOf(p, polygon[i], polygon[i == 0 ? polygon.size() - 1 : i - 1]))
                inside = !inside;
        }
        return inside;
    }

private:
    // Never falls as y rises, so every band between an edge's ends holds the edge.
    size_t Band(float y) const {
        const float at = (y - low) * perBand;
        // The top of the box needs the clamp: with 11 bands over a height of 22, y = 22 gives 11,
        // one past the end, and goes to band 10. The limit of 256 is applied before the cast
        // because converting a float too large for size_t is undefined; a NaN fails the comparison
        // and gives band 0.
        return at > 0.0f ? std::min(static_cast<size_t>(std::min(at, 256.0f)), bands.size() - 1) : 0;
    }

    // Held by reference, so the polygon must outlive this object and keep its points unchanged.
    const std::vector<glm::vec2>& polygon;
    // Smallest x, largest x, smallest y, largest y, as Contains reads them.
    std::array<double, 4> box;
    float low = 0.0f, perBand = 0.0f;
    std::vector<std::vector<size_t>> bands;
};

std::string Text(glm::vec3 p) {
    return '(' + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ')';
}

}  // namespace

GameObject* TGHelp1::CreateTerrainAroundEachHill() {
    Log::Info("BB CreateTerrainAroundEachHill");
    GameObject* root = GameObject::Create("AroundHillParent");
    // CreateAround looks up edge maps and slope sides by this same number, so those lists must
    // share the order of the open hills.
    for (int i = 0; i < static_cast<int>(HillOpened::hps.size()); ++i) CreateAround(i)->SetParent(root, false);
    return root;
}

// Takes the sides of all the slopes it is given, not just hill `index`'s, so a neighbour's slope
// inside this ring is joined and left uncovered too. An index without an edge map gives an empty
// ring, which in turn removes the inner points.
GameObject* TGHelp1::CreateAround(int index) {
    std::vector<glm::vec3> candidates;
    // The landing slopes' own surfaces stay uncovered: a skirt across a slope would only fight
    // with it for depth, and where the slope's profile curves up between two sections it would
    // poke through.
    std::vector<std::vector<glm::vec2>> slopes;
    const std::vector<SlopeSides> sides = Extender::BuiltSlopeSides(true);
    for (const SlopeSides& hill : sides) {
        const std::vector<glm::vec3> left = FromTheKnoll(hill.left);
        const std::vector<glm::vec3> right = FromTheKnoll(hill.right);
        candidates.insert(candidates.end(), left.begin(), left.end());
        candidates.insert(candidates.end(), right.begin(), right.end());
        std::vector<glm::vec2>& slope = slopes.emplace_back(ConvertV3toV2YZ(left));
        // Down the left side and back up the right, so the points trace a closed ring; adding the
        // right side from its top would make the ring cross itself.
        for (auto p = right.rbegin(); p != right.rend(); ++p) slope.push_back(ConvertV3toV2YZ(*p));
    }
    std::vector<glm::vec3> cells = OutlinePoints(index);
    if (index >= 0 && index < static_cast<int>(sides.size()))
        DropCellsBehindTheKnoll(cells, sides[static_cast<size_t>(index)]);
    // The cells arrive in grid order, which traces no polygon, so they must be ordered before the
    // inside test uses them as one.
    const std::vector<glm::vec3> outline = OrderPointsClockwise(cells);
    std::vector<glm::vec3> inside = candidates;
    DeletePointsOutsideOfPolygon(inside, outline);
    return Triangulate(DeleteSameValuesXZ(inside), DeleteSameValuesXZ(outline), index, slopes);
}

std::vector<glm::vec3> TGHelp1::OutlinePoints(int index) {
    if (index < 0 || index >= static_cast<int>(Extender::slopeEdgeMaps.size())) return {};
    const FloatMap& edges = Extender::slopeEdgeMaps[static_cast<size_t>(index)];
    const FloatMap& heights = Extender::heightMapCopy;
    // The edge mask picks the cells, so a cell whose terrain lies exactly at height 0 stays in
    // the outline instead of leaving a notch in it.
    std::vector<glm::vec3> cells;
    for (int x = 0; x < edges.XLength(); ++x)
        for (int z = 0; z < edges.ZLength(); ++z)
            if (edges(x, z) != 0.0f && heights.Contains(x, z))
                cells.emplace_back(static_cast<float>(x), heights(x, z), static_cast<float>(z));
    return Extender::ConvertMapPointsToWorldPoints(cells);
}

FloatMap TGHelp1::ReplaceMapValuesWhereNonZero(const FloatMap& NonZero, const FloatMap& ReplaceWith) {
    FloatMap result(NonZero.XLength(), NonZero.ZLength());
    for (int x = 0; x < NonZero.XLength(); ++x)
        for (int z = 0; z < NonZero.ZLength(); ++z)
            if (NonZero(x, z) != 0.0f && ReplaceWith.Contains(x, z)) result(x, z) = ReplaceWith(x, z);
    return result;
}

// The centroid is computed from the points in their listed order, so sorting can move it and with
// it the angles; hence the repeated passes. An empty or already ordered list stops after the
// first.
std::vector<glm::vec3> TGHelp1::OrderPointsClockwise(const std::vector<glm::vec3>& input) {
    std::vector<glm::vec3> current = input;
    for (int pass = 1; pass <= 5; ++pass) {
        std::vector<glm::vec3> next = OrderPointsClockwiseFunc(current);
        Log::Info("SORTING TIME: " + std::to_string(pass));
        const bool settled = next == current;
        current = std::move(next);
        if (settled) break;
    }
    return current;
}

std::vector<glm::vec3> TGHelp1::OrderPointsClockwiseFunc(const std::vector<glm::vec3>& input) {
    const glm::vec2 centroid = GetCentroid(ConvertV3toV2YZ(input));
    std::vector<etam> records;
    records.reserve(input.size());
    for (const glm::vec3& p : input) {
        const glm::vec2 v2 = ConvertV3toV2YZ(p);
        records.push_back({p, v2, std::atan2(v2.y - centroid.y, v2.x - centroid.x)});
    }
    // Angles run from -pi to pi, and large to small is clockwise with x to the right and z up:
    // around (0, 0), the points (1, 0), (0, 1), (-1, 0), (0, -1) become (-1, 0), (0, 1), (1, 0),
    // (0, -1). The stable sort keeps points of equal angle in their old order, so a settled order
    // repeats.
    std::stable_sort(records.begin(), records.end(), [](const etam& a, const etam& b) { return a.angle > b.angle; });
    std::vector<glm::vec3> ordered;
    ordered.reserve(records.size());
    for (const etam& r : records) ordered.push_back(r.v3);
    return ordered;
}

// `area` sums to twice the signed area, so 3 * area is six times the real one. The square (0, 0),
// (1, 0), (1, 1), (0, 1) sums to area -2, cx -3 and cz -3, giving (0.5, 0.5); the signs cancel, so
// the ring may run either way.
glm::vec2 TGHelp1::GetCentroid(const std::vector<glm::vec2>& poly) {
    double area = 0, cx = 0, cz = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2 a = poly[i], b = poly[i == 0 ? poly.size() - 1 : i - 1];
        const double cross = static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        area += cross;
        cx += cross * (a.x + b.x);
        cz += cross * (a.y + b.y);
    }
    if (std::abs(area) < 1e-7) return {0.0f, 0.0f};
    return {static_cast<float>(cx / (3.0 * area)), static_cast<float>(cz / (3.0 * area))};
}

std::vector<glm::vec3>& TGHelp1::DeletePointsOutsideOfPolygon(std::vector<glm::vec3>& points,
                                                              const std::vector<glm::vec3>& polygon) {
    // An empty ring encloses nothing, so all points go.
    if (polygon.empty()) {
        points.clear();
        return points;
    }
    const std::vector<glm::vec2> xz = ConvertV3toV2YZ(polygon);
    const std::array<double, 4> box = Extender::IsPointInPolygonGetMinMaxes(xz);
    std::erase_if(points, [&](glm::vec3 p) {
        return !Extender::IsPointInPolygonModified(ConvertV3toV2YZ(p), xz, box[0], box[1], box[2], box[3]);
    });
    return points;
}

// Keeps the input order and the first height of a group: (1, 5, 2), (3, 5, 4), (1, 9, 2) give the
// first two, and the height 9 is lost.
std::vector<glm::vec3> TGHelp1::DeleteSameValuesXZ(const std::vector<glm::vec3>& input) {
    std::vector<glm::vec3> kept;
    // The place in `kept` and in `input` of the first point at each x and z, found by the bits of
    // x and z with -0 made 0, which CompareVectorValuesXZ counts as the same; a point that is not a
    // number there equals no point, so it is never looked up.
    std::unordered_map<uint64_t, std::pair<size_t, size_t>> firsts;
    firsts.reserve(input.size());
    const auto key = [](glm::vec3 p) {
        return static_cast<uint64_t>(std::bit_cast<uint32_t>(p.x + 0.0f)) << 32 | std::bit_cast<uint32_t>(p.z + 0.0f);
    };
    int dropped = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        const glm::vec3 p = input[i];
        if (std::isnan(p.x) || std::isnan(p.z)) {
            kept.push_back(p);
            continue;
        }
        // kept.size() is read before the push, so it is the place the point is about to take. On a
        // repeat, try_emplace leaves the stored places alone for the log below.
        const auto [same, fresh] = firsts.try_emplace(key(p), kept.size(), i);
        if (fresh) {
            kept.push_back(p);
            continue;
        }
        ++dropped;
        Log::Info("SAME VALUE: " + Text(kept[same->second.first]) + " " + Text(p) + " : " +
                  std::to_string(same->second.second) + " : " + std::to_string(i) + " : " + std::to_string(dropped));
    }
    Log::Info("SAME VALUE DATA: " + std::to_string(input.size()) + " : " + std::to_string(kept.size()) + " : " +
              std::to_string(dropped));
    return kept;
}

MeshData TGHelp1::SkirtMesh(const std::vector<glm::vec3>& inside, const std::vector<glm::vec3>& outsideHull,
                            const std::vector<std::vector<glm::vec2>>& uncovered) {
    // The ring goes in first and the inner points second, the reverse of this function's
    // parameters; both have the same type, so a swap would still compile.
    AttributedTriangulation t = TriangulateInsideContour(CV(outsideHull), CV(inside));
    std::vector<BandedPolygon> outlines;
    outlines.reserve(uncovered.size());
    for (const std::vector<glm::vec2>& outline : uncovered) outlines.emplace_back(outline);
    // A triangle stays or goes whole by its centre: corners (0, 0), (3, 0), (0, 3) are judged at
    // (1, 1). Points are not erased, because the remaining triangles refer to them by index.
    std::erase_if(t.triangles, [&](const std::array<int, 3>& tri) {
        const glm::vec2 centre =
            (t.points[tri[0]].position + t.points[tri[1]].position + t.points[tri[2]].position) / 3.0f;
        return std::any_of(outlines.begin(), outlines.end(),
                           [&](const BandedPolygon& outline) { return outline.Contains(centre); });
    });
    MeshData mesh;
    mesh.name = "AroundTerrain_";
    mesh.vertices = VC(t.points);
    mesh.triangles = VC(t.triangles);
    mesh.SetColor(glm::vec4(1.0f));
    mesh.RecalculateNormals();
    return mesh;
}

GameObject* TGHelp1::Triangulate(const std::vector<glm::vec3>& inside, const std::vector<glm::vec3>& outsideHull,
                                 int index, const std::vector<std::vector<glm::vec2>>& uncovered) {
    const MeshData mesh = SkirtMesh(inside, outsideHull, uncovered);

    GameObject* skirt = GameObject::Create("AroundTerrain_");
    // Hill 0 lies 0.01 down and hill 2 lies 0.03 down, so overlapping skirts do not fight for the
    // same depth.
    skirt->transform.SetLocalPosition({0.0f, -0.01f * static_cast<float>(index) - 0.01f, 0.0f});
    const ColorS season = GlobalVariables::GetColorOfCurrentSeason();
    auto* renderer = skirt->AddComponent<MeshRenderer>();
    renderer->SetMesh(UploadMesh(mesh));
    renderer->SetMaterial(GroundMaterial({season.r, season.g, season.b, season.a}));
    std::vector<uint32_t> indices(mesh.triangles.begin(), mesh.triangles.end());
    skirt->AddComponent<MeshCollider>()->SetMesh(mesh.vertices, std::move(indices));
    return skirt;
}

std::vector<AttributedPoint> TGHelp1::CV(const std::vector<glm::vec3>& points) {
    std::vector<AttributedPoint> vertices;
    vertices.reserve(points.size());
    for (const glm::vec3& p : points) vertices.push_back(VtV(p));
    return vertices;
}

// (4, 7, 9) becomes position (4, 9) with attribute 7, and VC turns it back.
AttributedPoint TGHelp1::VtV(glm::vec3 point) { return {{point.x, point.z}, point.y}; }

std::vector<glm::vec3> TGHelp1::VC(const std::vector<AttributedPoint>& vertices) {
    std::vector<glm::vec3> points;
    points.reserve(vertices.size());
    for (const AttributedPoint& v : vertices) points.emplace_back(v.position.x, v.attribute, v.position.y);
    return points;
}

std::vector<int> TGHelp1::VC(const std::vector<std::array<int, 3>>& triangles) {
    std::vector<int> indices;
    indices.reserve(triangles.size() * 3);
    for (const std::array<int, 3>& t : triangles) indices.insert(indices.end(), {t[2], t[1], t[0]});
    return indices;
}

// Solves the plane equation for y, using the cross product of two edges as the normal. With a (0,
// 0, 0), b (1, 1, 0) and c (0, 0, 1) the normal is (1, -1, 0), and x = 0.5 gives y = 0.5.
glm::vec3 TGHelp1::GetPointOnPlaneCalculation(float x, float z, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 ab = b - a, ac = c - a;
    const float nx = ab.y * ac.z - ab.z * ac.y;
    const float ny = ab.z * ac.x - ab.x * ac.z;
    const float nz = ab.x * ac.y - ab.y * ac.x;
    return {x, c.y - (nx * (x - c.x) + nz * (z - c.z)) / ny, z};
}

std::vector<glm::vec2> TGHelp1::ConvertV3toV2YZ(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec2> xz;
    xz.reserve(points.size());
    for (const glm::vec3& p : points) xz.push_back(ConvertV3toV2YZ(p));
    return xz;
}

// Despite the YZ in the name, the height y is dropped and z takes its place.
glm::vec2 TGHelp1::ConvertV3toV2YZ(glm::vec3 point) { return {point.x, point.z}; }

glm::vec3 TGHelp1::ConvertV2toV3YZ(glm::vec2 point) { return {point.x, 0.0f, point.y}; }

// Both ends of the segment count as part of it. From (0, 3, 0) to (0, -1, 0) with a plane at (0,
// 1, 0) facing up, d is -4 and n is 2, so t = 0.5 and I = (0, 1, 0). The normal need not have unit
// length, since its length cancels in n / d.
bool TGHelp1::SegmentPlane(glm::vec3 p0, glm::vec3 p1, glm::vec3 planeCenter, glm::vec3 planeNormal, glm::vec3& I) {
    I = glm::vec3(0.0f);
    const glm::vec3 u = p1 - p0;
    const float d = glm::dot(u, planeNormal);
    const float n = glm::dot(planeNormal, p0 - planeCenter);
    // Below the smallest positive float means exactly 0: the segment is parallel to the plane. It
    // then meets the plane only if p0 lies in it.
    if (std::abs(d) < std::numeric_limits<float>::denorm_min()) {
        if (n != 0.0f) return false;
        I = p0;
        return true;
    }
    const float t = -n / d;
    if (t < 0.0f || t > 1.0f) return false;
    I = p0 + u * t;
    return true;
}

// Exact equality, in which -0 equals 0 and NaN equals nothing; the key in DeleteSameValuesXZ must
// follow the same rule.
bool TGHelp1::CompareVectorValuesXZ(glm::vec3 a, glm::vec3 b) { return a.x == b.x && a.z == b.z; }
