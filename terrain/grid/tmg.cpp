/*
 * Converts between world coordinates and map indexes, finds the ground point under a position, and
 * enlarges maps. The grid is centred on the world origin, so conversions go through the map
 * offset, which depends on the cell spacing and the map size. Height lookups read the maps left by
 * the last terrain build, so their results change with each build. Enlarging works on the given
 * map alone and fills new cells from their neighbours.
 */
#include "terrain/grid/tmg.h"

#include "engine/core/log.h"
#include "hill/venue/hill_opened.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/skirts/tg_help1.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace {

// MyMath's rounding, (int)(v + 0.5), with the grid's conversion.
int Round(float v) { return TMG::TruncateToInt(v + 0.5f); }

// Replaces the marker value with the open venue's size; other sizes pass through unchanged.
int Resolved(int mapSize) { return mapSize == TMG::CurrentMapSize ? TMG::CurrentMapSizeValue() : mapSize; }

// The height of the last build's map at a corner; flat ground where no map was built.
float BuiltHeight(int x, int z) {
    const FloatMap& heights = HeightMapGeneratorExtender::heightMapCopy;
    return heights.Contains(x, z) ? heights(x, z) : 0.0f;
}

// The terrain mesh splits a cell under the inside of a landing slope along its falling diagonal
// and every other cell along the rising one; the lookup follows the same split, so whatever
// stands on the ground stands on the triangle that is drawn.
bool SplitsAlongFalling(int ix, int iz) {
    const FloatMap& inside = HeightMapGeneratorExtender::slopesWoEdgesMap;
    const auto marked = [&](int x, int z) { return inside.Contains(x, z) && inside(x, z) != 0.0f; };
    // The falling diagonal joins the other two corners, so these are the corners that lie off it,
    // one in each triangle.
    return marked(ix, iz) || marked(ix + 1, iz + 1);
}

}  // namespace

int TMG::CurrentMapSizeValue() {
    if (HillOpened::current_complex) return HillOpened::current_complex->terrain.GetTerrainMapSize();
    return TerrainProperties{}.GetTerrainMapSize();
}

// Nearest grid line: at a spacing of 2, world point 5 gives 2.5 + 0.5 and index 3.
int TMG::GetMapIndex(float world_point) { return Round(world_point / static_cast<float>(GetRs())); }

// At a spacing of 1, point 2.7 becomes 2.2 and rounds to 2, the cell that holds it, where
// GetMapIndex gives 3.
int TMG::GetMapSegmentIndex(float world_point) { return GetMapIndex(world_point - 0.5f); }

std::vector<std::array<int, 2>> TMG::GetMapIndexesClosest(float wp_x, float wp_z, int mapMaxIndex) {
    const float rs = static_cast<float>(GetRs());
    // The two grid lines around the point: 2.3 cells in gives 2 and 3. Corners off the map are
    // dropped, so the list can be shorter than four, or empty.
    const int loX = Round(wp_x / rs - 0.5f), hiX = Round(wp_x / rs + 0.5f);
    const int loZ = Round(wp_z / rs - 0.5f), hiZ = Round(wp_z / rs + 0.5f);
    std::vector<std::array<int, 2>> corners;
    for (const std::array<int, 2>& c :
         {std::array{loX, loZ}, std::array{loX, hiZ}, std::array{hiX, loZ}, std::array{hiX, hiZ}})
        if (CheckMapIndexValid(c[0], mapMaxIndex) && CheckMapIndexValid(c[1], mapMaxIndex)) corners.push_back(c);
    return corners;
}

int TMG::GetMapIndexWithCheck(float world_point, int mapIndexSize) {
    const float v = world_point / static_cast<float>(GetRs());
    // Accepts exact grid points only: at a spacing of 2, 6 gives index 3, while 5 gives 2.5 and so
    // INT_MIN. NaN fails the first comparison and is refused as well.
    if (v != std::floor(v) || v < 0.0f || v >= static_cast<float>(mapIndexSize)) return INT_MIN;
    return static_cast<int>(v);
}

int TMG::GetMapOffsetInt(int mapSize) {
    const int rs = GetRs();
    // Half the span between the first and last grid line, negated: size 5 at spacing 2 gives -(10
    // - 2) / 2 = -4. Integer division drops a remaining half.
    return -((Resolved(mapSize) * rs - rs) / 2);
}

glm::vec3 TMG::GetMapOffset(int mapSize) {
    const float off = static_cast<float>(GetMapOffsetInt(mapSize));
    return {off, 0.0f, off};
}

glm::vec3 TMG::GetMapOffsetAbs(int mapSize) {
    const float off = std::abs(static_cast<float>(GetMapOffsetInt(mapSize)));
    return {off, 0.0f, off};
}

glm::vec3 TMG::ConvertMapPointToWorldPoint(int x, float y, int z, int mapSize) {
    const float off = static_cast<float>(GetMapOffsetInt(mapSize));
    return {off + static_cast<float>(GetWorldPoint(x)), y, off + static_cast<float>(GetWorldPoint(z))};
}

glm::vec3 TMG::ConvertMapPointToWorldPoint(glm::vec3 point) {
    return ConvertMapPointToWorldPoint(TruncateToInt(point.x), point.y, TruncateToInt(point.z));
}

glm::vec3 TMG::ConvertWorldPointToExactWorldMapPoint(float x, float z, int mapSize) {
    // Resolved before use, because the bounds below compare indexes with the real size.
    mapSize = Resolved(mapSize);
    const glm::vec3 a = GetMapOffsetAbs(mapSize);
    int ix = GetMapIndexLowest(a.x + x);
    int iz = GetMapIndexLowest(a.z + z);
    // Off the map the result is the zero vector, so the given x and z are not kept.
    if (ix < 0 || iz < 0 || ix >= mapSize || iz >= mapSize) return {0.0f, 0.0f, 0.0f};
    // Past the last grid line there is no cell of its own: the last cell's plane is extended, so
    // the triangle always has three distinct corners inside the map.
    if (mapSize >= 2) {
        ix = std::min(ix, mapSize - 2);
        iz = std::min(iz, mapSize - 2);
    }
    const auto corner = [&](int cx, int cz) {
        return glm::vec3(static_cast<float>(GetWorldPoint(cx)) - a.x, BuiltHeight(cx, cz),
                         static_cast<float>(GetWorldPoint(cz)) - a.z);
    };
    if (mapSize < 2) return {x, BuiltHeight(0, 0), z};
    const glm::vec3 point(x, 0.0f, z);
    if (SplitsAlongFalling(ix, iz)) {
        // The mesh's split from [ix + 1, iz] to [ix, iz + 1]: the triangle on the point's side.
        const glm::vec3 p10 = corner(ix + 1, iz), p01 = corner(ix, iz + 1);
        const glm::vec3 p00 = corner(ix, iz);
        // Comparing the point's side with that of p00 picks the triangle without relying on which
        // side counts as left.
        const bool sideOfP00 = IsPointOnLeftSideOfLine2D(point, p10, p01) == IsPointOnLeftSideOfLine2D(p00, p10, p01);
        return TGHelp1::GetPointOnPlaneCalculation(x, z, p10, sideOfP00 ? p00 : corner(ix + 1, iz + 1), p01);
    }
    const glm::vec3 p0 = corner(ix, iz);
    const glm::vec3 p2 = corner(ix + 1, iz + 1);
    const bool left = IsPointOnLeftSideOfLine2D(point, p0, p2);
    // The third corner is the one on the point's side of the rising diagonal, so the plane is that
    // of the triangle under the point.
    const glm::vec3 p1 = left ? corner(ix, iz + 1) : corner(ix + 1, iz);
    return TGHelp1::GetPointOnPlaneCalculation(x, z, p0, p1, p2);
}

bool TMG::IsPointOnLeftSideOfLine2D(glm::vec3 pt, glm::vec3 a, glm::vec3 b) {
    float dx = pt.x - a.x, dz = pt.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length > 0.00001f) {
        dx /= length;
        dz /= length;
    } else {
        dx = dz = 0.0f;
    }
    // For a line from (0, 0) to (1, 1) in x and z, point (0, 1) gives -1 and is left, while (1, 0)
    // gives 1 and is not. Points on the line, or at its start, count as left.
    return dx * (b.z - a.z) - dz * (b.x - a.x) <= 0.0f;
}

FloatMap TMG::UpscaleMap(const FloatMap& input, int factor) {
    // The factor counts doublings and is no multiplier: a side of 5 with factor 2 grows to 9 and
    // then 17. Zero or less returns the input as it is.
    if (factor <= 0) return input;
    FloatMap map = input;
    for (int pass = 0; pass < factor; ++pass) {
        FloatMap next = UpscaleMapTwice(map);
        Log::Info("MAP UPSCALE IN PROGRESS: " + std::to_string(pass) + " : " + std::to_string(map.XLength()) + " : " +
                  std::to_string(next.XLength()));
        map = std::move(next);
    }
    Log::Info("MAP UPSCALE RESULT: " + std::to_string(factor) + " : " + std::to_string(input.XLength()) + " : " +
              std::to_string(map.XLength()));
    return map;
}

FloatMap TMG::UpscaleMapTwice(const FloatMap& input) {
    const int n = input.XLength(), m = input.ZLength();
    if (n == 0 || m == 0) return {};
    const int nx = 2 * n - 1, nz = 2 * m - 1;
    // NaN marks cells not yet filled, which the last pass relies on to find its work. A NaN in the
    // input looks unfilled too.
    FloatMap out(nx, nz, NAN);
    for (int x = 0; x < n; ++x)
        for (int z = 0; z < m; ++z) out(2 * x, 2 * z) = input(x, z);
    for (int x = 0; x + 1 < n; ++x)
        for (int z = 0; z + 1 < m; ++z)
            out(2 * x + 1, 2 * z + 1) = (input(x, z) + input(x + 1, z) + input(x, z + 1) + input(x + 1, z + 1)) / 4.0f;
    // What remains lies between two old cells, so the centres must be filled first. With corners
    // 0, 4, 8 and 12 the centre is 6, and the cell between 0 and 4 becomes (0 + 4 + 6) / 3 = 3.33,
    // as the neighbour off the map is left out.
    for (int z = 0; z < nz; ++z) {
        for (int x = 0; x < nx; ++x) {
            if (!std::isnan(out(x, z))) continue;
            float sum = 0.0f;
            int count = 0;
            for (const auto& [dx, dz] : {std::array{0, -1}, std::array{0, 1}, std::array{-1, 0}, std::array{1, 0}}) {
                const float v = GetValue(out, x + dx, z + dz, nx, nz);
                if (std::isnan(v)) continue;
                sum += v;
                ++count;
            }
            if (count == 0) Log::Error("COUNT 0 !!");
            out(x, z) = count == 0 ? 0.0f : sum / static_cast<float>(count);
        }
    }
    return out;
}

float TMG::GetValue(const FloatMap& arr, int x, int z, int x_len, int z_len) {
    // NaN stands for no value here, so the averaging can skip neighbours past the border just as
    // it skips unfilled ones.
    if (x < 0 || z < 0 || x >= x_len || z >= z_len || !arr.Contains(x, z)) return NAN;
    return arr(x, z);
}
