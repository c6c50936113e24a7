#include "terrain/maps/height_map_generator_extender.h"

#include "terrain/grid/tmg.h"
#include "terrain/maps/bit_select.h"

#include <algorithm>
#include <cmath>

using Extender = HeightMapGeneratorExtender;

FloatMap Extender::FillMapWith(int map_width, float value) { return FloatMap::Square(map_width, value); }

FloatMap Extender::CombineMaps(const std::vector<FloatMap>& maps, CombinationType type, int size) {
    if (maps.empty()) return FloatMap::Square(size);
    const FloatMap& first = maps.front();
    FloatMap result(first.XLength(), first.ZLength());
    const auto valueAt = [](const FloatMap& m, int x, int z) { return m.Contains(x, z) ? m(x, z) : 0.0f; };
    if (type == CombinationType::OR) {
        // Map by map, each cell meeting the maps in their order; a missing cell is a zero.
        std::vector<char> found(static_cast<size_t>(first.XLength()) * static_cast<size_t>(first.ZLength()), 0);
        for (const FloatMap& m : maps) {
            const int xEnd = std::min(first.XLength(), m.XLength()), zEnd = std::min(first.ZLength(), m.ZLength());
            for (int x = 0; x < xEnd; ++x) {
                float* value = result.Row(x);
                char* seen = found.data() + static_cast<size_t>(x) * static_cast<size_t>(first.ZLength());
                const float* row = m.Row(x);
                for (int z = 0; z < zEnd; ++z) {
                    const float v = row[z];
                    if (v == 0.0f) continue;
                    value[z] = seen[z] ? std::max(value[z], v) : v;
                    seen[z] = 1;
                }
            }
        }
        return result;
    }
    for (int x = 0; x < first.XLength(); ++x) {
        for (int z = 0; z < first.ZLength(); ++z) {
            float value = 0.0f;
            switch (type) {
            case CombinationType::OR:  // combined map by map above
                break;
            case CombinationType::AND:
                value =
                    std::all_of(maps.begin(), maps.end(), [&](const FloatMap& m) { return valueAt(m, x, z) != 0.0f; })
                        ? 1.0f
                        : 0.0f;
                break;
            case CombinationType::MULTIPLY:
                value = 1.0f;
                for (const FloatMap& m : maps) value *= valueAt(m, x, z);
                break;
            case CombinationType::FIRST_NON_ZERO_OVERRIDES_SECOND:
                value = first(x, z) != 0.0f || maps.size() < 2 ? first(x, z) : valueAt(maps[1], x, z);
                break;
            }
            result(x, z) = value;
        }
    }
    return result;
}

FloatMap Extender::SubtractSpecialClearWhereNonZero(const FloatMap& map1, const FloatMap& map2) {
    FloatMap result = map1;
    const int xEnd = std::min(result.XLength(), map2.XLength()), zEnd = std::min(result.ZLength(), map2.ZLength());
    for (int x = 0; x < xEnd; ++x) {
        float* cells = result.Row(x);
        const float* clear = map2.Row(x);
        for (int z = 0; z < zEnd; ++z)
            if (clear[z] != 0.0f) cells[z] = 0.0f;
    }
    return result;
}

// Map by map rather than cell by cell: each cell still meets the maps in their order.
FloatMap Extender::ReplaceMapValuesWithLowest(const FloatMap& map, const std::vector<FloatMap>& maps) {
    FloatMap result = map;
    for (const FloatMap& m : maps) {
        const int xEnd = std::min(result.XLength(), m.XLength()), zEnd = std::min(result.ZLength(), m.ZLength());
        for (int x = 0; x < xEnd; ++x) {
            float* cells = result.Row(x);
            const float* lower = m.Row(x);
            for (int z = 0; z < zEnd; ++z)
                if (lower[z] != 0.0f && lower[z] < cells[z]) cells[z] = lower[z];
        }
    }
    return result;
}

FloatMap& Extender::OffsetMapY(FloatMap& map, float offset_y, bool skip_zeros) {
    for (int x = 0; x < map.XLength(); ++x)
        for (int z = 0; z < map.ZLength(); ++z)
            if (!skip_zeros || map(x, z) != 0.0f) map(x, z) += offset_y;
    return map;
}

FloatMap Extender::ReverseMap01(const FloatMap& map) {
    FloatMap result = map;
    for (int x = 0; x < result.XLength(); ++x)
        for (int z = 0; z < result.ZLength(); ++z) result(x, z) = 1.0f - map(x, z);
    return result;
}

FloatMap Extender::MirrorMap(const FloatMap& map) {
    FloatMap result(map.XLength(), map.ZLength());
    const int m = map.ZLength();
    for (int x = 0; x < map.XLength(); ++x)
        for (int z = 0; z < m; ++z) result(x, z) = map(x, m - 1 - z);
    return result;
}

namespace {

// Rows are worked in blocks of this many cells, fixed so that the compiler turns each block's
// loop into vector operations; a row's buffers are padded to whole blocks.
constexpr int Block = 8;

int WholeBlocks(int cells) { return (cells + Block - 1) / Block * Block; }

// sums[j] += row[j + dl] for dl = -r .. r, in that order, for every j of the padded row: `row`
// holds the row's addends after r cells of padding. Each cell gets its adds one at a time, so its
// sum rounds as a cell-by-cell loop's; a padding cell is -0, which adds nothing to any sum. The
// radii the terrain uses have their window unrolled.
template <int FixedR>
void AddWindowAlong(float* __restrict sums, const float* __restrict row, int paddedLength, int r) {
    const int taps = FixedR >= 0 ? 2 * FixedR + 1 : 2 * r + 1;
    for (int j = 0; j < paddedLength; j += Block) {
        float block[Block];
        for (int t = 0; t < Block; ++t) block[t] = sums[j + t];
        for (int d = 0; d < taps; ++d)
            for (int t = 0; t < Block; ++t) block[t] += row[j + d + t];
        for (int t = 0; t < Block; ++t) sums[j + t] = block[t];
    }
}

void AddWindowAlong(float* sums, const float* row, int paddedLength, int r) {
    if (r == 1) return AddWindowAlong<1>(sums, row, paddedLength, r);
    if (r == 3) return AddWindowAlong<3>(sums, row, paddedLength, r);
    AddWindowAlong<-1>(sums, row, paddedLength, r);
}

// What a cell adds to its neighbours' sums: its value, or +0 for a skipped zero.
inline float Addend(float v, bool ignore_zeros) { return SelectByBits(ignore_zeros & (v == 0.0f), 0.0f, v); }

void Addends(float* __restrict add, const float* __restrict row, int length, bool ignore_zeros) {
    int z = 0;
    for (; z + Block <= length; z += Block)
        for (int t = 0; t < Block; ++t) add[z + t] = Addend(row[z + t], ignore_zeros);
    for (; z < length; ++z) add[z] = Addend(row[z], ignore_zeros);
}

// Each sum over its window's count: the cells counted before the window's end, less those before
// its start, and the centre once more.
void Averages(float* __restrict averages, const float* __restrict sums, const int* __restrict countedAlong,
              int paddedLength, int r) {
    const int* ends = countedAlong + 2 * r + 1;
    for (int j = 0; j < paddedLength; j += Block)
        for (int t = 0; t < Block; ++t)
            averages[j + t] = sums[j + t] / static_cast<float>(1 + ends[j + t] - countedAlong[j + t]);
}

// A masked cell keeps the mask's value, a skipped zero its own; any other cell takes its average.
inline float Chosen(float mask, float centre, float average, bool ignore_zeros) {
    return SelectByBits(mask != 0.0f, mask, SelectByBits(ignore_zeros & (centre == 0.0f), centre, average));
}

void ChooseOutputs(float* __restrict out, const float* __restrict mask, const float* __restrict centre,
                   const float* __restrict averages, int length, bool ignore_zeros) {
    int j = 0;
    for (; j + Block <= length; j += Block)
        for (int t = 0; t < Block; ++t) out[j + t] = Chosen(mask[j + t], centre[j + t], averages[j + t], ignore_zeros);
    for (; j < length; ++j) out[j] = Chosen(mask[j], centre[j], averages[j], ignore_zeros);
}

// out[j] = to[j] - from[j] and a[j] + b[j] for j < length, a whole block at a time; the lists
// hold whole blocks.
void Differences(int* __restrict out, const int* __restrict to, const int* __restrict from, int length) {
    for (int j = 0; j < length; j += Block)
        for (int t = 0; t < Block; ++t) out[j + t] = to[j + t] - from[j + t];
}

void Sums(int* __restrict out, const int* __restrict a, const int* __restrict b, int length) {
    for (int j = 0; j < length; j += Block)
        for (int t = 0; t < Block; ++t) out[j + t] = a[j + t] + b[j + t];
}

}  // namespace

FloatMap Extender::ApplySmoothAverageFilterToMap(const FloatMap& map, int r, bool ignore_zeros, const FloatMap* mask) {
    const int xLength = map.XLength(), zLength = map.ZLength();
    r = std::max(r, 0);
    const int padded = WholeBlocks(zLength);
    // What each cell adds to a window sum, a row at a time with r cells of -0 before it and the
    // rest of the padding after: a skipped zero adds +0, which leaves a sum as it is (a sum that
    // starts from a non-zero centre is never -0), and counts nothing.
    const size_t addStride = static_cast<size_t>(padded) + 2 * static_cast<size_t>(r);
    std::vector<float> addends(static_cast<size_t>(xLength) * addStride, -0.0f);
    // The counts are whole numbers, which any order adds alike: they come from a table of running
    // totals, counted[x][t] being the cells counted in [0, x) × [0, clamp(t - r, 0, zLength)),
    // so that a window's count is one difference of columns r + 1 apart wherever it lies.
    const size_t stride = static_cast<size_t>(WholeBlocks(padded + 2 * r + 1));
    std::vector<int> counted((static_cast<size_t>(xLength) + 1) * stride), rowTotals(stride);
    for (int x = 0; x < xLength; ++x) {
        const float* row = map.Row(x);
        float* add = addends.data() + static_cast<size_t>(x) * addStride + static_cast<size_t>(r);
        const int* before = counted.data() + static_cast<size_t>(x) * stride;
        int* total = counted.data() + (static_cast<size_t>(x) + 1) * stride;
        Addends(add, row, zLength, ignore_zeros);
        // The row's own running count, then added to the rows before it.
        int alongRow = 0;
        for (size_t t = 0; t < stride; ++t) {
            const int at = static_cast<int>(t) - r - 1;
            if (at >= 0 && at < zLength) alongRow += ignore_zeros && row[at] == 0.0f ? 0 : 1;
            rowTotals[t] = alongRow;
        }
        Sums(total, before, rowTotals.data(), static_cast<int>(stride));
    }
    FloatMap result(xLength, zLength);
    // The cells counted in the window's rows: one row of differences of the running totals per
    // centre row.
    std::vector<int> countedAlong(stride);
    // A row's cells are summed side by side: for each cell the window's values are added in the
    // same order as one cell at a time (window row by row, each row along z), so each sum rounds
    // the same way, but the row's sums no longer wait on one another. The centre counts twice:
    // once as the start and once in the window.
    std::vector<float> sums(static_cast<size_t>(padded)), averages(static_cast<size_t>(padded));
    // A mask row shorter than the map's, or none, reads as zeros past its end.
    std::vector<float> noMask(static_cast<size_t>(zLength));
    for (int i = 0; i < xLength; ++i) {
        const float* centre = map.Row(i);
        std::copy(centre, centre + zLength, sums.begin());
        const int kFrom = std::max(i - r, 0), kTo = std::min(i + r, xLength - 1);
        for (int k = kFrom; k <= kTo; ++k)
            AddWindowAlong(sums.data(), addends.data() + static_cast<size_t>(k) * addStride, padded, r);
        Differences(countedAlong.data(), counted.data() + (static_cast<size_t>(kTo) + 1) * stride,
                    counted.data() + static_cast<size_t>(kFrom) * stride, static_cast<int>(stride));
        Averages(averages.data(), sums.data(), countedAlong.data(), padded, r);
        const float* maskRow = mask && i < mask->XLength() ? mask->Row(i) : nullptr;
        const int maskEnd = maskRow ? std::min(mask->ZLength(), zLength) : 0;
        float* out = result.Row(i);
        if (maskEnd < zLength) {
            std::fill(noMask.begin(), noMask.end(), 0.0f);
            if (maskRow) std::copy(maskRow, maskRow + maskEnd, noMask.begin());
            maskRow = noMask.data();
        }
        ChooseOutputs(out, maskRow, centre, averages.data(), zLength, ignore_zeros);
    }
    return result;
}

std::vector<MapCell> Extender::ConvertMapToListOfValues(const FloatMap& map, bool skip_zeros) {
    std::vector<MapCell> cells;
    for (int z = 0; z < map.ZLength(); ++z)
        for (int x = 0; x < map.XLength(); ++x)
            if (!skip_zeros || map(x, z) != 0.0f)
                cells.push_back({static_cast<float>(x), static_cast<float>(z), map(x, z)});
    return cells;
}

KdTree2D Extender::ConvertListOfValuesToTree(const std::vector<MapCell>& cells) {
    std::vector<KdTree2D::Entry> entries;
    entries.reserve(cells.size());
    for (const MapCell& cell : cells) entries.push_back({{cell.x, cell.z}, *cell.value});
    return KdTree2D(std::move(entries));
}

std::vector<glm::vec3> Extender::GetMapAsVectorList(const FloatMap& map) {
    std::vector<glm::vec3> points;
    for (int x = 0; x < map.XLength(); ++x)
        for (int z = 0; z < map.ZLength(); ++z)
            if (map(x, z) != 0.0f) points.emplace_back(static_cast<float>(x), map(x, z), static_cast<float>(z));
    return points;
}

std::vector<glm::vec3> Extender::ConvertMapPointsToWorldPoints(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec3> world;
    world.reserve(points.size());
    for (const glm::vec3& p : points) world.push_back(TMG::ConvertMapPointToWorldPoint(p));
    return world;
}

bool Extender::IsPointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon, double minX, double maxX,
                                double minY, double maxY) {
    if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) return false;
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        if (EdgeCrossesRayRightOf(p, polygon[i], polygon[j])) inside = !inside;
    }
    return inside;
}

bool Extender::IsPointInPolygonModified(glm::vec2 p, const std::vector<glm::vec2>& polygon, double minX, double maxX,
                                        double minY, double maxY) {
    if (p.x <= minX + 0.01 || p.x >= maxX - 0.01 || p.y <= minY + 0.01 || p.y >= maxY - 0.01) return false;
    return IsPointInPolygon(p, polygon, minX, maxX, minY, maxY);
}

std::array<double, 4> Extender::IsPointInPolygonGetMinMaxes(const std::vector<glm::vec2>& polygon) {
    std::array<double, 4> box{INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (const glm::vec2& v : polygon) {
        box[0] = std::min(box[0], static_cast<double>(v.x));
        box[1] = std::max(box[1], static_cast<double>(v.x));
        box[2] = std::min(box[2], static_cast<double>(v.y));
        box[3] = std::max(box[3], static_cast<double>(v.y));
    }
    return box;
}

namespace {

// The whole-number points x = x0 + k * step <= x1, z = z0 + k * step <= z1 (k = 0, 1, ...).
struct Lattice {
    int x0, x1, z0, z1, step;
};

// Where the polygon's edges cross row y, sorted, appended to `crossings`: IsPointInPolygon's own
// test and sums, shared by every lookup so that they all agree to the last bit.
void AppendRowCrossings(const std::vector<glm::vec2>& polygon, float y, std::vector<float>& crossings) {
    const size_t first = crossings.size();
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 vi = polygon[i], vj = polygon[j];
        if ((y < vi.y) == (y < vj.y)) continue;
        const float at = vi.x + (y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y);
        if (!std::isnan(at)) crossings.push_back(at);  // no point lies left of a crossing that is not a number
    }
    std::sort(crossings.begin() + static_cast<std::ptrdiff_t>(first), crossings.end());
}

// Every point of the lattice that lies inside the polygon, x outer and z inner.
std::vector<std::array<int, 2>> LatticePointsInside(const std::vector<glm::vec2>& polygon,
                                                    const std::array<double, 4>& box, const Lattice& lattice) {
    if (lattice.x1 < lattice.x0 || lattice.z1 < lattice.z0) return {};
    const auto row = [&](int z) { return static_cast<size_t>((z - lattice.z0) / lattice.step); };
    // Along one row the edges cross at fixed places, and a point is inside when an odd number of
    // them lie to its right: IsPointInPolygon's own test and sums, worked out once per row
    // rather than once per point. Row z's crossings sit sorted in crossings[rowStart[row(z)] ..
    // rowStart[row(z) + 1]).
    std::vector<float> crossings;
    std::vector<size_t> rowStart(row(lattice.z1) + 2, 0);
    for (int z = lattice.z0; z <= lattice.z1; z += lattice.step) {
        AppendRowCrossings(polygon, static_cast<float>(z), crossings);
        rowStart[row(z) + 1] = crossings.size();
    }
    std::vector<std::array<int, 2>> points;
    for (int x = lattice.x0; x <= lattice.x1; x += lattice.step) {
        const float px = static_cast<float>(x);
        if (px < box[0] || px > box[1]) continue;
        for (int z = lattice.z0; z <= lattice.z1; z += lattice.step) {
            const float y = static_cast<float>(z);
            if (y < box[2] || y > box[3]) continue;
            const auto begin = crossings.begin() + static_cast<std::ptrdiff_t>(rowStart[row(z)]);
            const auto end = crossings.begin() + static_cast<std::ptrdiff_t>(rowStart[row(z) + 1]);
            if ((end - std::upper_bound(begin, end, px)) % 2 == 1) points.push_back({x, z});
        }
    }
    return points;
}

std::array<double, 4> FiniteBox(const std::vector<glm::vec2>& polygon, bool& finite) {
    const std::array<double, 4> box = Extender::IsPointInPolygonGetMinMaxes(polygon);
    finite = polygon.size() >= 3 && std::isfinite(box[0]) && std::isfinite(box[1]) && std::isfinite(box[2]) &&
             std::isfinite(box[3]);
    return box;
}

// The whole-number range of the polygon's box, one past its top on each side.
Lattice WholePointsOfBox(const std::array<double, 4>& box) {
    return {TMG::TruncateToInt(static_cast<float>(box[0])), TMG::TruncateToInt(static_cast<float>(box[1])) + 1,
            TMG::TruncateToInt(static_cast<float>(box[2])), TMG::TruncateToInt(static_cast<float>(box[3])) + 1, 1};
}

// The first point of origin + k * step (k = 0 .. count - 1) at or above `from`, and the last at or
// below `to`.
void KeepOnGrid(int& from, int& to, int origin, int step, int count) {
    const long long last = origin + static_cast<long long>(step) * (count - 1);
    const long long lo = std::max<long long>(from, origin), hi = std::min<long long>(to, last);
    from = static_cast<int>(origin + (lo - origin + step - 1) / step * step);
    to = static_cast<int>(hi < origin ? origin - 1 : origin + (hi - origin) / step * step);
}

}  // namespace

std::vector<Extender::PolygonRowSpan> Extender::FindIntegerSpansInsideAPolygon(const std::vector<glm::vec2>& polygon,
                                                                               int mapSize) {
    bool finite = false;
    const std::array<double, 4> box = FiniteBox(polygon, finite);
    if (!finite) return {};
    Lattice lattice = WholePointsOfBox(box);
    const int last = std::max(mapSize, 1) - 1;
    for (int* v : {&lattice.x0, &lattice.x1, &lattice.z0, &lattice.z1}) *v = std::clamp(*v, 0, last);
    // Worked out in double: the box and the crossings may lie far past any int.
    const double xLow = std::max<double>(lattice.x0, std::ceil(box[0]));
    const double xHigh = std::min<double>(lattice.x1, std::floor(box[1]));
    const double zLow = std::max<double>(lattice.z0, std::ceil(box[2]));
    const double zHigh = std::min<double>(lattice.z1, std::floor(box[3]));
    if (xLow > xHigh || zLow > zHigh) return {};
    std::vector<PolygonRowSpan> spans;
    std::vector<float> crossings;
    for (int z = static_cast<int>(zLow); z <= static_cast<int>(zHigh); ++z) {
        crossings.clear();
        AppendRowCrossings(polygon, static_cast<float>(z), crossings);
        // A point is inside when an odd number of crossings lie to its right, so between the
        // crossings k - 1 (at or left of it) and k (right of it) when m - k is odd.
        const size_t m = crossings.size();
        for (size_t k = m % 2 == 1 ? 0 : 1; k <= m; k += 2) {
            const double from = k == 0 ? xLow : std::max(xLow, std::ceil(static_cast<double>(crossings[k - 1])));
            const double to = k == m ? xHigh : std::min(xHigh, std::ceil(static_cast<double>(crossings[k])) - 1.0);
            if (from <= to) spans.push_back({z, static_cast<int>(from), static_cast<int>(to)});
        }
    }
    return spans;
}

std::vector<std::array<int, 2>> Extender::FindAllIntegerPointsInsideAPolygonALLWITHMINUSES(
    const std::vector<glm::vec2>& polygon) {
    bool finite = false;
    const std::array<double, 4> box = FiniteBox(polygon, finite);
    if (!finite) return {};
    return LatticePointsInside(polygon, box, WholePointsOfBox(box));
}

std::vector<std::array<int, 2>> Extender::FindAllGridPointsInsideAPolygon(const std::vector<glm::vec2>& polygon,
                                                                          int mapSize) {
    bool finite = false;
    const std::array<double, 4> box = FiniteBox(polygon, finite);
    if (!finite || mapSize <= 0) return {};
    // The map's grid points lie at whole metres -offset + k * Rs; the whole-number points between
    // them can never give a cell, so only the grid's rows and columns are tested.
    const int rs = TMG::GetRs();
    const int origin = -TMG::TruncateToInt(TMG::GetMapOffsetAbs(mapSize).x);
    Lattice lattice = WholePointsOfBox(box);
    lattice.step = rs;
    KeepOnGrid(lattice.x0, lattice.x1, origin, rs, mapSize);
    KeepOnGrid(lattice.z0, lattice.z1, origin, rs, mapSize);
    return LatticePointsInside(polygon, box, lattice);
}
