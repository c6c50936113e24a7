/*
 * Works on map cells around a centre or along the border of a marked area. The main path is
 * SmoothenMap: FindEdges collects the border cells, using an offset list from FindPointsInCircle,
 * and SmoothMapInAllDirections sends rays out from each of them with steps from
 * GetDirectionVector. The remaining functions turn cell lists into maps or filter them. No state
 * is kept between calls.
 */
#include "terrain/grid/height_map_generator_extender_helper.h"

#include "terrain/grid/tmg.h"

#include <cmath>

using Helper = HeightMapGeneratorExtenderHelper;

// Sweeps the quarter with x and dy at or below the centre and mirrors each hit. Radius 1 accepts
// three quarter cells and returns 12 entries for 5 distinct cells, so callers that count or sum
// must allow for repeats.
std::vector<std::array<int, 2>> Helper::FindPointsInCircle(int xCenter, int yCenter, float radius) {
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<std::array<int, 2>> cells;
    for (int x = xCenter - r; x <= xCenter; ++x) {
        for (int dy = -r; dy <= 0; ++dy) {
            const float dx = static_cast<float>(x - xCenter);
            if (dx * dx + static_cast<float>(dy * dy) > radius * radius) continue;
            const int mirroredX = 2 * xCenter - x;
            cells.push_back({x, yCenter + dy});
            cells.push_back({x, yCenter - dy});
            cells.push_back({mirroredX, yCenter + dy});
            cells.push_back({mirroredX, yCenter - dy});
        }
    }
    return cells;
}

std::vector<std::array<int, 2>> Helper::FindPointsInCircleFast(int xCenter, int yCenter, float radius) {
    const int r = static_cast<int>(std::ceil(radius));
    std::vector<std::array<int, 2>> ends;
    for (int x = xCenter - r; x <= xCenter; ++x) {
        const float dx = static_cast<float>(x - xCenter);
        for (int dy = -r; dy <= 0; ++dy) {
            // The first dy to pass is the far end of the column. It and its mirror bound the whole
            // span, which is why the loop then breaks.
            if (dx * dx + static_cast<float>(dy * dy) > radius * radius) continue;
            ends.push_back({x, yCenter + dy});
            ends.push_back({x, yCenter - dy});
            // The centre column is its own mirror; adding it again would list its cells twice.
            if (x != xCenter) {
                ends.push_back({2 * xCenter - x, yCenter + dy});
                ends.push_back({2 * xCenter - x, yCenter - dy});
            }
            break;
        }
    }
    std::vector<std::array<int, 2>> cells;
    const float capacity = (2.0f * radius) * (2.0f * radius) * 0.786f;
    // Just a size hint: radius 10 reserves 314 cells, and the vector grows if more come. The upper
    // bound keeps a huge radius from reserving memory up front.
    if (capacity > 0.0f && capacity < 1e7f) cells.reserve(static_cast<size_t>(capacity));
    // Entries come in pairs, the low and the high end of one column. Radius 2 gives columns of 1,
    // 3, 5, 3 and 1 cells, 13 in all.
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
        for (int y = ends[i][1]; y <= ends[i + 1][1]; ++y) cells.push_back({ends[i][0], y});
    return cells;
}

std::vector<MapCell> Helper::FindEdges(const FloatMap& map, bool diagonalSearch) {
    // Squared, 1.5 is 2.25, which admits the diagonal neighbours at 2 but not the cells two steps
    // away at 4. The centre is in the list as well, but being non-zero it is passed over below.
    const float radius = diagonalSearch ? 1.5f : 1.0f;
    // The circle's cells lie at the same offsets around every centre.
    const std::vector<std::array<int, 2>> around = FindPointsInCircle(0, 0, radius);
    std::vector<MapCell> edges;
    for (int z = 0; z < map.ZLength(); ++z) {
        for (int x = 0; x < map.XLength(); ++x) {
            if (map(x, z) == 0.0f) continue;
            for (const auto& [dx, dz] : around) {
                const int cx = x + dx, cz = z + dz;
                if (!map.Contains(cx, cz) || map(cx, cz) != 0.0f) continue;
                edges.push_back({static_cast<float>(x), static_cast<float>(z), map(x, z)});
                // One zero neighbour is enough; stopping here lists each edge cell once.
                break;
            }
        }
    }
    return edges;
}

FloatMap Helper::ConvertListToMap(const std::vector<MapCell>& cells, int map_size, bool setOneAsValue) {
    FloatMap map = FloatMap::Square(map_size);
    for (const MapCell& cell : cells) {
        const int x = TMG::TruncateToInt(cell.x), z = TMG::TruncateToInt(cell.z);
        // Cells without a value carry no range check of their own; one off the map is still
        // dropped rather than written outside it.
        if (!map.Contains(x, z)) continue;
        // When several cells truncate to the same position, the last one in the list wins.
        map(x, z) = cell.value && !setOneAsValue ? *cell.value : 1.0f;
    }
    return map;
}

FloatMap Helper::ConvertListToMap(const std::vector<MapCellInt>& cells, int map_size) {
    FloatMap map = FloatMap::Square(map_size);
    for (const MapCellInt& cell : cells) {
        if (!map.Contains(cell.x, cell.z)) continue;
        map(cell.x, cell.z) = cell.value ? static_cast<float>(*cell.value) : 1.0f;
    }
    return map;
}

std::vector<MapCellInt> Helper::FilterListIndexes(const std::vector<MapCellInt>& input, int maxSize) {
    std::vector<MapCellInt> kept;
    for (const MapCellInt& cell : input)
        if (TMG::CheckMapIndexValid(cell.x, maxSize) && TMG::CheckMapIndexValid(cell.z, maxSize)) kept.push_back(cell);
    return kept;
}

std::optional<std::array<int, 2>> Helper::GetDirectionVector(Direction type, int radius) {
    // Integer halving: a radius of 3 gives h = 1, while a radius of 1 gives h = 0, so the first
    // step of an in-between direction falls on an axis cell.
    const int r = radius, h = radius / 2;
    switch (type) {
    case Direction::UP: return std::array{0, r};
    case Direction::UP_RIGHT: return std::array{r, r};
    case Direction::RIGHT: return std::array{r, 0};
    case Direction::DOWN_RIGHT: return std::array{r, -r};
    case Direction::DOWN: return std::array{0, -r};
    case Direction::DOWN_LEFT: return std::array{-r, -r};
    case Direction::LEFT: return std::array{-r, 0};
    case Direction::LEFT_UP: return std::array{-r, r};
    case Direction::UP_OFF_R1: return std::array{h, r};
    case Direction::UP_RIGHT_OFF_R1: return std::array{r, h};
    case Direction::RIGHT_OFF_R1: return std::array{r, -h};
    case Direction::DOWN_RIGHT_OFF_R1: return std::array{h, -r};
    case Direction::DOWN_OFF_R1: return std::array{-h, -r};
    case Direction::DOWN_LEFT_OFF_R1: return std::array{-r, -h};
    case Direction::LEFT_OFF_R1: return std::array{-r, h};
    case Direction::LEFT_UP_OFF_R1: return std::array{-h, r};
    }
    return std::nullopt;
}

FloatMap Helper::SmoothMapInAllDirections(const FloatMap& map, const std::vector<MapCell>& edges, float radius) {
    // Rays read the untouched input and write to the copy, so cells already faded by one edge do
    // not block the rays of another.
    FloatMap result = map;
    // 1 at squared distance 0, 0 at radius², linear in the squared distance.
    const float radiusSquared = radius * radius;
    // With radius 4, a cell at distance 2 gets 1 - 4 / 16 = 0.75. The other branch avoids dividing
    // by zero.
    const auto fade = [&](float d2) {
        return radiusSquared > 0.0f ? 1.0f - d2 / radiusSquared : (d2 > 0.0f ? 0.0f : 1.0f);
    };
    const int steps = static_cast<int>(std::ceil(radius));
    for (const MapCell& edge : edges) {
        const int ex = TMG::TruncateToInt(edge.x), ez = TMG::TruncateToInt(edge.z);
        for (int d = 0; d < DirectionCount; ++d) {
            for (int s = 1; s <= steps; ++s) {
                const auto vector = GetDirectionVector(static_cast<Direction>(d), s);
                const int px = ex + (*vector)[0], pz = ez + (*vector)[1];
                // A ray ends at the map border or at a cell of exactly 1. Cells with other values
                // are crossed and can be raised.
                if (!map.Contains(px, pz) || map(px, pz) == 1.0f) break;
                const float dx = edge.x - static_cast<float>(px), dz = edge.z - static_cast<float>(pz);
                const float v = fade(dz * dz + dx * dx);
                // Keeping the larger value makes the order of edges irrelevant. Diagonal steps can
                // pass the radius: at (4, 4) with radius 4 the fade is 1 - 32 / 16 = -1, which
                // leaves a zero cell alone.
                if (result(px, pz) < v) result(px, pz) = v;
            }
        }
    }
    return result;
}

FloatMap Helper::SmoothenMap(const FloatMap& map, float smooth_size) {
    // The diagonal search also finds cells that touch zero only at a corner, so the fade starts
    // from those too.
    return SmoothMapInAllDirections(map, FindEdges(map, true), smooth_size);
}
