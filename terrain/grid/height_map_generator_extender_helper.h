// HeightMapGeneratorExtenderHelper: neighbour walks over a terrain map: the cells of a disc, the
// edge cells of a non-zero area, direction vectors in 16 directions, conversions between cell
// lists and maps, and the radial fade out of an area's edge.
#pragma once

#include "terrain/grid/float_map.h"

#include <array>
#include <optional>
#include <vector>

// A map cell [x, z], with a value where the list carries one.
struct MapCell {
    float x = 0.0f;
    float z = 0.0f;
    std::optional<float> value;
};

struct MapCellInt {
    int x = 0;
    int z = 0;
    std::optional<int> value;
};

class HeightMapGeneratorExtenderHelper {
public:
    // The axis and diagonal directions, then the eight that lie between them.
    enum class Direction {
        UP = 0,
        UP_RIGHT = 1,
        RIGHT = 2,
        DOWN_RIGHT = 3,
        DOWN = 4,
        DOWN_LEFT = 5,
        LEFT = 6,
        LEFT_UP = 7,
        UP_OFF_R1 = 8,
        UP_RIGHT_OFF_R1 = 9,
        RIGHT_OFF_R1 = 10,
        DOWN_RIGHT_OFF_R1 = 11,
        DOWN_OFF_R1 = 12,
        DOWN_LEFT_OFF_R1 = 13,
        LEFT_OFF_R1 = 14,
        LEFT_UP_OFF_R1 = 15,
    };
    static constexpr int DirectionCount = 16;

    // The cells of the disc, in the order of a quarter sweep mirrored four ways; the cells on
    // the centre row and column appear more than once.
    static std::vector<std::array<int, 2>> FindPointsInCircle(int xCenter, int yCenter, float radius);
    // The same disc as whole spans, each cell once per span.
    static std::vector<std::array<int, 2>> FindPointsInCircleFast(int xCenter, int yCenter, float radius);
    // Every non-zero cell with a zero neighbour inside the map (the four axis neighbours, or all
    // eight with diagonalSearch), as [x, z, value]; cells off the map do not count as zero.
    static std::vector<MapCell> FindEdges(const FloatMap& map, bool diagonalSearch);

    static FloatMap ConvertListToMap(const std::vector<MapCell>& cells, int map_size, bool setOneAsValue = false);
    static FloatMap ConvertListToMap(const std::vector<MapCellInt>& cells, int map_size);
    static std::vector<MapCellInt> FilterListIndexes(const std::vector<MapCellInt>& input, int maxSize);

    static std::optional<std::array<int, 2>> GetDirectionVector(Direction type, int radius);

    // Fades the map out from each edge cell along the 16 directions: 1 at the edge, 0 at
    // `radius`, never lowering a cell.
    static FloatMap SmoothMapInAllDirections(const FloatMap& map, const std::vector<MapCell>& edges, float radius);
    static FloatMap SmoothenMap(const FloatMap& map, float smooth_size);
};
