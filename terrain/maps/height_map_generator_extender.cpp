/*
 * Rasterises each hill's slope sides into a map of heights, merges those maps, and derives from
 * them the edges, the 0/1 value map and the cell lists and trees used for nearest lookups.
 * CreateBaseMaps has to run first: the surface map, the value map and the row-wise conversion all
 * start from copies of the static maps it leaves behind. Throughout, a cell of 0 means "nothing
 * here", so fills, edges and bridges treat a height of exactly 0 as empty ground.
 */
#include "terrain/maps/height_map_generator_extender.h"

#include "engine/core/game_object.h"
#include "hill/build/create_collider_slope.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_opened.h"
#include "terrain/grid/tmg.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

using Extender = HeightMapGeneratorExtender;
using Helper = HeightMapGeneratorExtenderHelper;

namespace {

// Height is left out, so a steep section measures the same as its footprint on the map.
float HorizontalDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The distance from p to the line through a and b, from the triangle's sides (Heron). A rounding
// that makes the product negative is a point on the line, not a NaN height.
float DistanceFromLine(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    // Heron's formula gives the triangle's area, and twice the area over the base is the height:
    // for d = 5, d2 = 3, d3 = 4, s is 6, the product 36, and the distance 2 * 6 / 5 = 2.4.
    const float d = HorizontalDistance(a, b), d2 = HorizontalDistance(a, p), d3 = HorizontalDistance(b, p);
    // When a and b coincide there is no line and the division below would be by zero, so the
    // distance to the point itself is used.
    if (!(d > 0.0f)) return d2;
    const float s = (d + d2 + d3) / 2.0f;
    const float product = s * (s - d) * (s - d2) * (s - d3);
    return product > 0.0f ? 2.0f * std::sqrt(product) / d : 0.0f;
}

// The map of side `side` that ConvertListToMap writes from Helper::FindEdges(map, false): each
// non-zero cell with a zero cell next to it along x or z keeps its value, every other cell is 0.
// Worked row by row in the map's own order, without the list between.
FloatMap EdgesOf(const FloatMap& map, int side) {
    const int xLength = map.XLength(), zLength = map.ZLength();
    FloatMap edges = FloatMap::Square(side);
    // A neighbour outside the map does not count as zero, so a slope cell on the map's border is
    // not an edge merely for lying there. Diagonal neighbours are not looked at.
    const auto zeroAt = [&](int x, int z) { return map.Contains(x, z) && map(x, z) == 0.0f; };
    for (int x = 0; x < xLength && x < edges.XLength(); ++x) {
        const float* row = map.Row(x);
        for (int z = 0; z < zLength && z < edges.ZLength(); ++z) {
            if (row[z] == 0.0f) continue;
            if (zeroAt(x - 1, z) || zeroAt(x + 1, z) || zeroAt(x, z - 1) || zeroAt(x, z + 1)) edges(x, z) = row[z];
        }
    }
    return edges;
}

// Both possible results outlive the call, the defaults being static, so a reference can be
// returned; one taken from the venue must not be kept after that venue closes.
const TerrainProperties& OpenTerrain() {
    static const TerrainProperties defaults;
    return HillOpened::current_complex ? HillOpened::current_complex->terrain : defaults;
}

}  // namespace

// Also empties the two reversed maps and the height map copy, which CreateBaseMaps leaves as they
// were.
void HeightMapGeneratorExtender::Reset() {
    slopesMaps.clear();
    slopeEdgeMaps.clear();
    slopeWoEdgeMaps.clear();
    slopesMap = {};
    slopesMap_values = {};
    slopesEdgesMap = {};
    slopesWoEdgesMap = {};
    slopesMap_valuesValues.clear();
    slopesEdgesValues.clear();
    mapBordersValues.clear();
    slopesMap_values_tree = {};
    slopesEdgesMap_tree = {};
    mapBordersMap_tree = {};
    reversedValueMapCopy = {};
    reversedValueMapForObjectsCopy = {};
    heightMapCopy = {};
}

std::vector<SlopeSides> Extender::BuiltSlopeSides(bool withCustomOffsets) {
    std::vector<SlopeSides> sides;
    for (const Ref<HillProperties>& hp : HillOpened::hps) {
        // The entry is added before the checks, so a hill without a built slope keeps its place
        // with empty sides and the result's indexes still match HillOpened::hps. Empty sides later
        // give an all-zero map.
        SlopeSides& hill = sides.emplace_back();
        if (!hp || !hp->tr.zjazd_tr) continue;
        GameObject& slopeObject = *hp->tr.zjazd_tr;
        const CreateColliderSlope* slope = slopeObject.GetComponentInChildren<CreateColliderSlope>(true);
        if (!slope) continue;
        // The slope's bounds are already laid out in the venue's frame (shifted and turned to the
        // hill's place in it), where the terrain is built; the hill object's own placement must
        // not be applied to them again, or a venue's side hills would stand twice as far out.
        const SlopeGeometry& g = slope->Geometry();
        hill.left = withCustomOffsets ? g.Surface_Bound_Left_WithCustomOffsets : g.Surface_Bound_Left_Wider;
        hill.right = withCustomOffsets ? g.Surface_Bound_Right_WithCustomOffsets : g.Surface_Bound_Right_Wider;
        hill.terrain_adjust = hp->HD.slope.terrain_adjust;
    }
    return sides;
}

void Extender::CreateBaseMaps(int mapWidth, int) { CreateBaseMaps(mapWidth, BuiltSlopeSides()); }

// The per-hill maps are made first and merged afterwards; the three per-hill lists stay parallel
// to the hills, one entry each, even for a hill with no slope.
void Extender::CreateBaseMaps(int mapWidth, const std::vector<SlopeSides>& hills) {
    const int n = mapWidth;
    slopesMaps.clear();
    slopeEdgeMaps.clear();
    slopeWoEdgeMaps.clear();
    for (const SlopeSides& hill : hills) {
        FloatMap slope = SlopesBoundsToMap(n, hill);
        FloatMap edges = EdgesOf(slope, n);
        // The edges are read here before the next line moves them away, so these pushes cannot be
        // swapped.
        slopeWoEdgeMaps.push_back(SubtractSpecialClearWhereNonZero(slope, edges));
        slopeEdgeMaps.push_back(std::move(edges));
        slopesMaps.push_back(std::move(slope));
    }
    // The size is passed along for the case of no hills, where there is no first map to take it
    // from.
    slopesMap = CombineMaps(slopesMaps, CombinationType::OR, n);
    // Only the maps without edges are handed over, so a hill's rim cells are not among the heights
    // to choose from here.
    slopesMap = ReplaceMapValuesWithLowest(slopesMap, slopeWoEdgeMaps);
    slopesMap_values = ConvertSlopesMap(slopesMap, MapType::VALUE);
    // Edges are found again on the merged map: a rim cell of one hill that is surrounded by
    // another hill's cells is no longer an edge of the whole.
    slopesEdgesMap = EdgesOf(slopesMap, n);
    slopesWoEdgesMap = SubtractSpecialClearWhereNonZero(slopesMap, slopesEdgesMap);
    const FloatMap borders = CreateMapBordersMap(n);
    slopesEdgesValues = ConvertMapToListOfValues(slopesEdgesMap, true);
    mapBordersValues = ConvertMapToListOfValues(borders, true);
    slopesMap_valuesValues = ConvertMapToListOfValues(slopesMap_values, true);
    // The trees are built from the lists above, so the lists have to be refreshed first or lookups
    // would answer for the previous terrain.
    slopesEdgesMap_tree = ConvertListOfValuesToTree(slopesEdgesValues);
    mapBordersMap_tree = ConvertListOfValuesToTree(mapBordersValues);
    slopesMap_values_tree = ConvertListOfValuesToTree(slopesMap_valuesValues);
}

// Walks the slope one section at a time, between two neighbouring cross-sections, and writes a
// height into each grid cell the section covers. Points left over on the longer side are ignored,
// and fewer than two cross-sections give an empty map.
FloatMap Extender::SlopesBoundsToMap(int mapWidth, const SlopeSides& hill) {
    const int n = mapWidth;
    const glm::vec3 offset = TMG::GetMapOffsetAbs(n);
    FloatMap map = FloatMap::Square(n);
    const std::vector<glm::vec3>& l = hill.left;
    const std::vector<glm::vec3>& r = hill.right;
    for (size_t i = 0; i + 1 < l.size() && i + 1 < r.size(); ++i) {
        const glm::vec3 l0 = l[i], r0 = r[i], l1 = l[i + 1], r1 = r[i + 1];
        // The corners go round the outline; listing both left points after each other's right ones
        // would cross the sides into a bow tie.
        const std::vector<glm::vec2> quad{{l0.x, l0.z}, {r0.x, r0.z}, {r1.x, r1.z}, {l1.x, l1.z}};
        // The slope's height along it, constant across it.
        const float length = HorizontalDistance(l0, l1);
        // From 100 m to 90 m over a length of 40, a point 10 m along gets 100 - 10 * 10 / 40 =
        // 97.5. A section of no length stays at its start height.
        const auto heightAt = [&](float along) { return length > 0.0f ? l0.y + (l1.y - l0.y) * along / length : l0.y; };
        bool wrote = false;
        for (const auto& [px, pz] : FindAllGridPointsInsideAPolygon(quad, n)) {
            // The points are metres around the map's centre, and the offset moves them to where
            // indexes start at 0: with an offset of 1024, px = -32 becomes 992, which is index 31
            // at a 32 m step.
            const int mx = TMG::GetMapIndexWithCheck(offset.x + static_cast<float>(px), n);
            const int mz = TMG::GetMapIndexWithCheck(offset.z + static_cast<float>(pz), n);
            if (mx == INT_MIN || mz == INT_MIN) continue;
            const glm::vec3 p(static_cast<float>(px), 0.0f, static_cast<float>(pz));
            // A cell on the boundary of two sections is written twice and keeps the later
            // section's height.
            map(mx, mz) = heightAt(DistanceFromLine(l0, r0, p));
            wrote = true;
        }
        if (wrote) continue;
        // A section too narrow to hold a cell still marks the cells around its start.
        const glm::vec3 middle = (l0 + r0) / 2.0f;
        // Cells that already hold a height are kept, so this fallback does not overwrite what an
        // earlier section measured.
        for (const auto& [cx, cz] : TMG::GetMapIndexesClosest(offset.x + middle.x, offset.z + middle.z, n))
            if (map(cx, cz) == 0.0f) map(cx, cz) = l0.y;
    }
    // Zeros are skipped because raising them too would turn the whole empty map into slope.
    if (hill.terrain_adjust != 0.0f) OffsetMapY(map, hill.terrain_adjust, true);
    return map;
}

FloatMap Extender::CreateMapBordersMap(int mapSize) {
    FloatMap map = FloatMap::Square(mapSize);
    for (int i = 0; i < mapSize; ++i) {
        // In CreateValuesMap the 150 only makes the cells non-zero so that they enter the border
        // list; the rays there take their value from the slope end.
        map(i, 0) = map(i, mapSize - 1) = 150.0f;
        map(0, i) = map(mapSize - 1, i) = 150.0f;
    }
    return map;
}

// Only VALUE changes anything, turning heights into a flag of 1; the other types get the map back
// as it came.
FloatMap Extender::ConvertSlopesMap(FloatMap map, MapType type) {
    if (type != MapType::VALUE) return map;
    for (int x = 0; x < map.XLength(); ++x)
        for (int z = 0; z < map.ZLength(); ++z)
            if (map(x, z) != 0.0f) map(x, z) = 1.0f;
    return map;
}

FloatMap Extender::CreateSurfaceMap(float) {
    // Works on a copy, because the untouched slopesMap is still needed as the mask of both
    // smoothing passes, the wide one and then the narrow one.
    FloatMap surface = slopesMap;
    FillZeroPointsWithNearbyApproximateValues(surface);
    surface = ApplySmoothAverageFilterToMap(surface, 3, true, &slopesMap);
    return ApplySmoothAverageFilterToMap(surface, 1, true, &slopesMap);
}

FloatMap Extender::CreateValuesMap(float dist_smooth) {
    FloatMap values = slopesMap_values;
    // With no slope on the map there is nothing for the rays to reach.
    if (!slopesMap_values_tree.Empty())
        ExtendFromAToBPoints(values, mapBordersValues, slopesMap_valuesValues, slopesMap_values_tree, dist_smooth,
                             false, 1, 0.5f, 10);
    // Rays were drawn for every tenth border cell only, so ground between them is still 0 and has
    // to be filled before the smoothing.
    FillZeroPointsWithNearbyApproximateValues(values);
    values = ApplySmoothAverageFilterToMap(values, 1, false, &slopesMap_values);
    return ApplySmoothAverageFilterToMap(values, 3, false, &slopesMap_values);
}

FloatMap Extender::ConvertSlopeAllToMap(int mapWidth, int, MapType type) {
    const TerrainProperties& terrain = OpenTerrain();
    const int fade =
        type == MapType::VALUE ? terrain.surface_line_fade_width : terrain.surface_line_fade_width_for_objects;
    return ConvertSlopeAllToMap(mapWidth, type, terrain.surface_line_type, fade);
}

// Works in three steps on a copy of the slope map: stretch the slope along x, set end values along
// z, then bridge the zeros between values in each row. The later steps depend on the non-zero
// cells the earlier ones leave.
FloatMap Extender::ConvertSlopeAllToMap(int mapWidth, MapType type, int surface_line_type, int fadeWidthMetres) {
    const int n = mapWidth;
    FloatMap r = type == MapType::SURFACE ? slopesMap : slopesMap_values;
    // Base maps that were never built, or were built for another size, count as no slope;
    // otherwise the loops below would index outside them.
    if (r.XLength() != n) r = FloatMap::Square(n);
    const auto firstAndLastAlongZ = [&](int x, int& first, int& last) {
        first = last = -1;
        for (int z = 0; z < n; ++z) {
            if (r(x, z) == 0.0f) continue;
            if (first < 0) first = z;
            last = z;
        }
        return first >= 0;
    };
    // Copies the slope's first and last value in each column out to the map's ends. It is skipped
    // for objects, so the ground before and beyond the slope is not kept clear of them.
    if (type != MapType::VALUE_FOR_OBJECTS) {
        for (int z = 0; z < n; ++z) {
            int first = -1, last = -1;
            for (int x = 0; x < n; ++x) {
                if (r(x, z) == 0.0f) continue;
                if (first < 0) first = x;
                last = x;
            }
            if (first < 0) continue;
            for (int x = 0; x < first; ++x) r(x, z) = r(first, z);
            for (int x = last + 1; x < n; ++x) r(x, z) = r(last, z);
        }
    }
    if (type == MapType::SURFACE) {
        for (int x = 0; x < n; ++x) {
            // Type 1 pulls the map's sides to a height of 1, type 0 carries the slope's own side
            // heights out level, and other types leave the sides alone.
            if (surface_line_type == 1) {
                r(x, 0) = r(x, n - 1) = 1.0f;
            } else if (int first, last; surface_line_type == 0 && firstAndLastAlongZ(x, first, last)) {
                const float firstValue = r(x, first), lastValue = r(x, last);
                r(x, 0) = firstValue;
                r(x, n - 1) = lastValue;
            }
        }
    } else {
        // Whole cells, rounded down: a fade of 100 m at a 32 m step gives c = 3.
        const int c = fadeWidthMetres / TMG::GetRs();
        for (int x = 0; x < n; ++x) {
            int first, last;
            if (!firstAndLastAlongZ(x, first, last)) continue;
            // The fade's outer end is 0.01 and not 0, because a 0 would read as empty and the
            // bridging below would find no value to start from. Clamping keeps a wide fade on the
            // map.
            r(x, std::max(first - c, 0)) = 0.01f;
            r(x, std::min(last + c, n - 1)) = 0.01f;
        }
    }
    // Gaps along z between two values are bridged; the end of a bridged gap starts no new run.
    for (int x = 0; x < n; ++x) {
        int runStart = -1;
        bool zerosSinceStart = false;
        for (int z = 0; z < n; ++z) {
            const float v = r(x, z);
            if (v == 0.0f) {
                // Zeros before a row's first value are not a gap, so they do not count until a run
                // has started.
                zerosSinceStart = runStart >= 0;
                continue;
            }
            // While values follow each other directly the start moves along with them, so a gap is
            // bridged from the last value before it.
            if (runStart < 0 || !zerosSinceStart) {
                runStart = z;
                zerosSinceStart = false;
                continue;
            }
            // With 0.01 at z = 7 and 1 at z = 10, cells 8 and 9 become 0.34 and 0.67. At least one
            // zero lies between the two ends, so the divisor is 2 or more.
            const float startValue = r(x, runStart);
            for (int k = runStart; k <= z; ++k)
                r(x, k) =
                    startValue + (v - startValue) * static_cast<float>(k - runStart) / static_cast<float>(z - runStart);
            runStart = -1;
            zerosSinceStart = false;
        }
    }
    return r;
}

std::vector<MapCell> Extender::ExtendFromAToBPoints(FloatMap& map, const std::vector<MapCell>& a,
                                                    const std::vector<MapCell>& b, const KdTree2D& bTree,
                                                    float dist_smooth, bool aAsZeroDist, int pts_closest_count,
                                                    float polygon_width, int run_each_th_loop_modulo) {
    const int n = map.XLength();
    for (size_t i = 0; i < a.size(); ++i) {
        const int index = static_cast<int>(i);
        // A modulo of 0 would be a division by zero; it is taken to mean the first entry alone.
        if (run_each_th_loop_modulo == 0 ? index != 0 : index % run_each_th_loop_modulo != 0) continue;
        const glm::vec2 aPoint(a[i].x, a[i].z);
        const float aValue = a[i].value.value_or(1.0f);
        for (const KdTree2D::Entry& nearest :
             bTree.Nearest(aPoint, static_cast<size_t>(std::max(pts_closest_count, 0)))) {
            // The larger of the two lengths, so reach exceeds dist_smooth exactly when the ray's
            // end lies beyond the fade.
            const float reach = std::max(glm::length(nearest.point - aPoint), dist_smooth);
            glm::vec2 start = nearest.point, end = aPoint;
            float startValue = nearest.value;
            // The fade starts at the tree's cell by default; with aAsZeroDist it starts at the
            // entry of a, with that entry's value.
            if (aAsZeroDist) {
                std::swap(start, end);
                startValue = aValue;
            }
            const glm::vec2 d = start - end;
            const float length = glm::length(d);
            // Two points on the same spot give no direction, and the division below would produce
            // NaN corners.
            if (!(length > 0.0f)) continue;
            // A vector across the ray, added on both sides, so the strip is twice polygon_width
            // wide. For a ray along x with width 0.5 the corners lie at z - 0.5 and z + 0.5,
            // enough to take in one row of cells.
            const glm::vec2 w = polygon_width * glm::vec2(d.y, -d.x) / length;
            const std::vector<glm::vec2> ray{end + w, end - w, start - w, start + w};
            // A cell only ever rises to the highest value a ray gives it, so the order the
            // rays' cells are visited in does not matter.
            for (const PolygonRowSpan& span : FindIntegerSpansInsideAPolygon(ray, n)) {
                const int pz = span.z;
                for (int px = span.from; px <= span.to; ++px) {
                    // Measured from the start in a straight line, so the fade is round: with start
                    // value 1 and dist_smooth 8, a cell 6 away gets 1 - 6 / 8 = 0.25.
                    const float distance =
                        glm::length(start - glm::vec2(static_cast<float>(px), static_cast<float>(pz)));
                    // Falls from the start value to 0 over dist_smooth and stays 0 up to the ray's
                    // end; when the end lies within dist_smooth the fade has no value past it.
                    float v;
                    if (distance <= dist_smooth && dist_smooth > 0.0f)
                        v = startValue * (1.0f - distance / dist_smooth);
                    else if (reach > dist_smooth)
                        v = 0.0f;
                    else
                        continue;
                    if (map.Contains(px, pz) && map(px, pz) < v) map(px, pz) = v;
                }
            }
        }
    }
    // The entries come back unchanged; the result of the work is in map.
    return b;
}
