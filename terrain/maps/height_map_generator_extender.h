// HeightMapGeneratorExtender: the maps that make the terrain meet the landing slopes of a venue's
// hills, built before the noise: per hill a map of its slope surface heights, the combined slope
// map with its edges, a surface map that spreads the slope heights over the whole terrain, a value
// map that is 1 on the slopes and fades away from them, and one that keeps objects off them. They
// stay as static state from one terrain build to the next; the terrain build, the skirts, the
// forest and the exact-height lookup read them. Maps are square, indexed [x, z] in map cells.
#pragma once

#include "engine/geometry/kd_tree_2d.h"
#include "terrain/grid/float_map.h"
#include "terrain/grid/height_map_generator_extender_helper.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

// The widened side edges of one hill's landing slope in the terrain's frame, one left and one
// right point per cross-section along the slope, and the hill's terrain adjustment in metres.
struct SlopeSides {
    std::vector<glm::vec3> left;
    std::vector<glm::vec3> right;
    float terrain_adjust = 0.0f;
};

class HeightMapGeneratorExtender {
public:
    enum class MapType { SURFACE = 0, VALUE = 1, VALUE_FOR_OBJECTS = 2 };
    enum class CombinationType { OR = 0, AND = 1, MULTIPLY = 2, FIRST_NON_ZERO_OVERRIDES_SECOND = 3 };

    static inline std::vector<FloatMap> slopesMaps;
    static inline std::vector<FloatMap> slopeEdgeMaps;
    static inline std::vector<FloatMap> slopeWoEdgeMaps;
    static inline FloatMap slopesMap;
    static inline FloatMap slopesMap_values;
    static inline FloatMap slopesEdgesMap;
    static inline FloatMap slopesWoEdgesMap;
    static inline std::vector<MapCell> slopesMap_valuesValues;
    static inline std::vector<MapCell> slopesEdgesValues;
    static inline std::vector<MapCell> mapBordersValues;
    static inline KdTree2D slopesMap_values_tree;
    static inline KdTree2D slopesEdgesMap_tree;
    static inline KdTree2D mapBordersMap_tree;
    static inline FloatMap reversedValueMapCopy;
    static inline FloatMap reversedValueMapForObjectsCopy;
    static inline FloatMap heightMapCopy;

    static void Reset();

    // The slope sides of the open venue's built hills, in hill order, in the terrain's frame: the
    // widened sides, or the sides with the hill's custom offsets.
    static std::vector<SlopeSides> BuiltSlopeSides(bool withCustomOffsets = false);

    // Every map and list above but the last three, from the built hills' slopes; with no built hill
    // (or none on the map) the slope maps are all zero.
    static void CreateBaseMaps(int mapWidth, int mapHeight);
    static void CreateBaseMaps(int mapWidth, const std::vector<SlopeSides>& hills);
    // The slope heights spread over the whole map; the slope cells keep their exact heights.
    static FloatMap CreateSurfaceMap(float mapWidth);
    // 1 on the slopes, falling away over `dist_smooth` cells.
    static FloatMap CreateValuesMap(float dist_smooth);
    // `surface_line_type` and the fade widths come from the open venue's terrain.
    static FloatMap ConvertSlopeAllToMap(int mapWidth, int mapHeight, MapType type);
    static FloatMap ConvertSlopeAllToMap(int mapWidth, MapType type, int surface_line_type, int fadeWidthMetres);
    // The surface heights under one hill's landing slope, 0 elsewhere.
    static FloatMap SlopesBoundsToMap(int mapWidth, const SlopeSides& hill);
    static FloatMap CreateMapBordersMap(int mapSize);
    static FloatMap ConvertSlopesMap(FloatMap map, MapType type);

    static FloatMap FillMapWith(int map_width, float value);
    // One map of the first map's size; `size` when the list is empty.
    static FloatMap CombineMaps(const std::vector<FloatMap>& maps, CombinationType type, int size = 0);
    static FloatMap SubtractSpecialClearWhereNonZero(const FloatMap& map1, const FloatMap& map2);
    static FloatMap ReplaceMapValuesWithLowest(const FloatMap& map, const std::vector<FloatMap>& maps);
    static FloatMap& OffsetMapY(FloatMap& map, float offset_y, bool skip_zeros);
    static FloatMap ReverseMap01(const FloatMap& map);
    static FloatMap MirrorMap(const FloatMap& map);
    static FloatMap ApplySmoothAverageFilterToMap(const FloatMap& map, int filter_radius_range = 1,
                                                  bool ignore_zeros = true, const FloatMap* mask = nullptr);
    static std::vector<MapCell> ConvertMapToListOfValues(const FloatMap& map, bool skip_zeros);
    // The cells of a list of values, each with its value, in a tree for nearest lookups.
    static KdTree2D ConvertListOfValuesToTree(const std::vector<MapCell>& cells);
    // (x, value, z) of every non-zero cell, x outer and z inner.
    static std::vector<glm::vec3> GetMapAsVectorList(const FloatMap& map);
    static std::vector<glm::vec3> ConvertMapPointsToWorldPoints(const std::vector<glm::vec3>& points);

    // Fills the zero cells in place from the nearest non-zero cells along x and z: line passes
    // from the centre outward, then one pass over the whole map.
    static void FillZeroPointsWithNearbyApproximateValues(FloatMap& map);
    static void FillZeroPointsWithNearbyApproximateValuesOld(FloatMap& map);
    static void Approximation(FloatMap& map, int mapSize, int x, int z);
    struct LoopValues {
        std::vector<int> x;
        std::vector<int> z;
    };
    static LoopValues GetLoopValues(int index, int mapSize);
    static std::vector<int> ReverseFromCentreByTurnsSort(const std::vector<int>& input);
    static int GetAllIterations(int single_iters);

    // From every run_each_th_loop_modulo-th entry of `a`, a ray of fading values toward its
    // nearest entries of `bTree`, raising the map where the ray is higher. Returns `b`'s entries.
    static std::vector<MapCell> ExtendFromAToBPoints(FloatMap& map, const std::vector<MapCell>& a,
                                                     const std::vector<MapCell>& b, const KdTree2D& bTree,
                                                     float dist_smooth, bool aAsZeroDist, int pts_closest_count = 1,
                                                     float polygon_width = 1, int run_each_th_loop_modulo = 1);

    static bool IsPointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon, double minX, double maxX,
                                 double minY, double maxY);
    // Whether the edge from `vi` to `vj` crosses the ray from `p` toward +x: each such edge turns
    // the even-odd answer of IsPointInPolygon.
    static bool EdgeCrossesRayRightOf(glm::vec2 p, glm::vec2 vi, glm::vec2 vj) {
        return (p.y < vi.y) != (p.y < vj.y) && p.x < vi.x + (p.y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y);
    }
    static bool IsPointInPolygonModified(glm::vec2 p, const std::vector<glm::vec2>& polygon, double minX, double maxX,
                                         double minY, double maxY);
    static std::array<double, 4> IsPointInPolygonGetMinMaxes(const std::vector<glm::vec2>& polygon);
    // A row's run of whole points: x from `from` to `to`, both included, at z.
    struct PolygonRowSpan {
        int z = 0;
        int from = 0;
        int to = 0;
        bool operator==(const PolygonRowSpan&) const = default;
    };
    // The whole points inside the polygon on a map of side mapSize (the box's range kept inside
    // [0, mapSize - 1]) as runs along x, row after row.
    static std::vector<PolygonRowSpan> FindIntegerSpansInsideAPolygon(const std::vector<glm::vec2>& polygon,
                                                                      int mapSize);
    static std::vector<std::array<int, 2>> FindAllIntegerPointsInsideAPolygonALLWITHMINUSES(
        const std::vector<glm::vec2>& polygon);
    // Those of FindAllIntegerPointsInsideAPolygonALLWITHMINUSES, in metres around the map's
    // centre, that lie on the map's grid: the points where GetMapIndexWithCheck finds a cell of a
    // map of side mapSize, in the same order.
    static std::vector<std::array<int, 2>> FindAllGridPointsInsideAPolygon(const std::vector<glm::vec2>& polygon,
                                                                           int mapSize);
};
