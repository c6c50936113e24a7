// TMG: the terrain grid's constants and every conversion between a map index and a world point.
// The map is centred on the world origin, one point every Rs metres; the terrain is built in the
// frame of the venue's built hills before the venue loader moves both into the play plane.
#pragma once

#include "terrain/grid/float_map.h"

#include <glm/vec3.hpp>

#include <array>
#include <climits>
#include <string>
#include <vector>

class TMG {
public:
    // Map cells per unit of the venue's terrain_size_multiplier.
    static constexpr int baseSize = 32;
    // A map-size argument that stands for the open venue's map size.
    static constexpr int CurrentMapSize = INT_MIN;

    // The step between two map points in metres. The stretch multiplier is always 1, so this is
    // the base step; the open venue is only read, never rewritten.
    static int GetRs() { return baseRs; }
    static int GetBaseRs() { return baseRs; }
    // The open venue's map side, or the default terrain's when no venue is open.
    static int CurrentMapSizeValue();

    // Inline: the height lookups under every tree and object take several per point.
    static float GetWorldPoint(float index, float map_unit) { return static_cast<float>(GetRs()) * index * map_unit; }
    static int GetWorldPoint(int index, float map_unit = 1.0f) {
        return TruncateToInt(GetWorldPoint(static_cast<float>(index), map_unit));
    }
    static int GetMapIndexLowest(float world_point) { return TruncateToInt(world_point / static_cast<float>(GetRs())); }
    static int GetMapIndex(float world_point);
    static int GetMapSegmentIndex(float world_point);
    // The corners of the cell around a world point, each only when both its indices lie in
    // [0, mapMaxIndex).
    static std::vector<std::array<int, 2>> GetMapIndexesClosest(float wp_x, float wp_z, int mapMaxIndex);
    static bool CheckMapIndexValid(int map_index, int mapIndexSize) {
        return map_index >= 0 && map_index < mapIndexSize;
    }
    // The index of a world point that lies exactly on a grid line inside the map, else INT_MIN.
    static int GetMapIndexWithCheck(float world_point, int mapIndexSize);

    static int GetMapOffsetInt(int mapSize);
    static glm::vec3 GetMapOffset(int mapSize);
    static glm::vec3 GetMapOffsetAbs(int mapSize);
    static glm::vec3 GetMapOffsetSimple() { return GetMapOffset(CurrentMapSizeValue()); }

    static glm::vec3 ConvertMapPointToWorldPoint(int x, float y, int z, int mapSize = CurrentMapSize);
    static glm::vec3 ConvertMapPointToWorldPoint(glm::vec3 point);
    // The point on the ground of the last terrain build under (x, z), on the same triangle split
    // as the terrain mesh; (0, 0, 0) off the map.
    static glm::vec3 ConvertWorldPointToExactWorldMapPoint(float x, float z, int mapSize = CurrentMapSize);

    // In the x-z plane; a point on the line, or at a, counts as on the left.
    static bool IsPointOnLeftSideOfLine2D(glm::vec3 pt, glm::vec3 a, glm::vec3 b);

    static FloatMap UpscaleMap(const FloatMap& input, int factor);
    static FloatMap UpscaleMapTwice(const FloatMap& input);
    // arr[x, z] inside x_len × z_len when it is a number, else NaN.
    static float GetValue(const FloatMap& arr, int x, int z, int x_len, int z_len);

    // Float to int as the grid converts: toward zero; NaN and values outside the int range give
    // INT_MIN.
    static int TruncateToInt(float value) {
        if (!(value > -2147483904.0f && value < 2147483648.0f)) return INT_MIN;
        return static_cast<int>(value);
    }

private:
    static constexpr int baseRs = 32;
};
