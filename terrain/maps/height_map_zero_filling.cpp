#include "engine/core/log.h"
#include "terrain/maps/height_map_generator_extender.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

using Extender = HeightMapGeneratorExtender;

namespace {

// ⌊log₂ v⌋ as the line passes count it: the logarithm as a 32-bit float, then truncated.
int FloorLog2(int v) { return v > 0 ? static_cast<int>(static_cast<float>(std::log2(static_cast<double>(v)))) : 0; }

std::vector<int> CentreOut(int n) {
    std::vector<int> indices(static_cast<size_t>(std::max(n, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    return Extender::ReverseFromCentreByTurnsSort(indices);
}

}  // namespace

int Extender::GetAllIterations(int single_iters) {
    int passes = 0;
    for (int p = 1; p <= FloorLog2(single_iters); ++p) passes += 1 << p;
    return passes;
}

namespace {

// Pass `index` of the line passes: the one line it fills, a row (fixed x) or a column (fixed z).
struct LinePass {
    int position;
    bool fixedX;
};

LinePass LinePassAt(int index, int mapSize) {
    const int k = index + 2;
    const int b = 1 << FloorLog2(k);
    const int c = b / 2;
    const int q = ((k % b) % c) * 2 + 1;
    return {(mapSize / b) * q, k / c == 2};
}

}  // namespace

Extender::LoopValues Extender::GetLoopValues(int index, int mapSize) {
    const LinePass pass = LinePassAt(index, mapSize);
    if (pass.fixedX) return {{pass.position}, CentreOut(mapSize)};
    return {CentreOut(mapSize), {pass.position}};
}

std::vector<int> Extender::ReverseFromCentreByTurnsSort(const std::vector<int>& input) {
    const size_t m = input.size();
    std::vector<int> output(m, 0);
    if (m == 0) return output;
    const size_t c = m / 2;
    output[0] = input[c];
    for (size_t i = 2; i < m; i += 2) {
        output[i - 1] = input[c - i / 2];
        output[i] = input[c + i / 2];
    }
    return output;
}

namespace {

struct Found {
    float value;
    float distance;
};

// The found values blended, the nearer the heavier: each weight is the other walks' distances
// over its own. Spelled out per count, with the sums in the same order as a loop over the found
// values, so that each rounds as before; a single value is its own blend.
template <int Count>
float Blend(const Found* found) {
    if constexpr (Count == 0) {
        return 0.0f;
    } else if constexpr (Count == 1) {
        return found[0].value;
    } else {
        float distances = 0.0f;
        for (int i = 0; i < Count; ++i) distances += found[i].distance;
        float weights = 0.0f, weighted = 0.0f;
        for (int i = 0; i < Count; ++i) {
            const float weight = (distances - found[i].distance) / found[i].distance;
            weights += weight;
            weighted += weight * found[i].value;
        }
        return weights == 0.0f ? 0.0f : weighted / weights;
    }
}

// Kept out of line: the report is rare, and its text would keep the blend from being inlined.
[[gnu::noinline, gnu::cold]] float ReportedNotFinite(int x, int z, float value) {
    Log::Error("VX: " + std::to_string(x) + " : " + std::to_string(z) + (std::isnan(value) ? " ISNAN " : " INFINITY "));
    return 0.0f;
}

inline void Settle(FloatMap& map, int x, int z, const Found* found, int count) {
    float value;
    switch (count) {
    case 0: value = Blend<0>(found); break;
    case 1: value = Blend<1>(found); break;
    case 2: value = Blend<2>(found); break;
    case 3: value = Blend<3>(found); break;
    default: value = Blend<4>(found); break;
    }
    // A ground height that is not a number would poison every mesh and ray built on it.
    if (!std::isfinite(value)) value = ReportedNotFinite(x, z, value);
    map(x, z) = std::clamp(value, -99999.0f, 99999.0f);
}

// The first set bit in [from, to), or -1.
inline int FirstSet(const uint64_t* bits, int from, int to) {
    if (from >= to) return -1;
    int word = from >> 6;
    uint64_t w = bits[word] & (~0ull << (from & 63));
    while (w == 0) {
        if (++word << 6 >= to) return -1;
        w = bits[word];
    }
    const int found = (word << 6) + std::countr_zero(w);
    return found < to ? found : -1;
}

// The last set bit in [0, to), or -1.
inline int LastSetBelow(const uint64_t* bits, int to) {
    if (to <= 0) return -1;
    int word = (to - 1) >> 6;
    const int top = (to - 1) & 63;
    uint64_t w = bits[word] & (~0ull >> (63 - top));
    while (w == 0) {
        if (--word < 0) return -1;
        w = bits[word];
    }
    return (word << 6) + 63 - std::countl_zero(w);
}

// The map's non-zero cells, a bit per cell along each x and along each z: the walk from a zero
// cell to the nearest non-zero one is a scan of words, not of cells. Filling a cell marks it.
class NonZeroCells {
public:
    explicit NonZeroCells(const FloatMap& map)
        : xLength(map.XLength()),
          zLength(map.ZLength()),
          zWords((zLength + 63) / 64),
          xWords((xLength + 63) / 64),
          alongZ(static_cast<size_t>(xLength) * static_cast<size_t>(zWords)),
          alongX(static_cast<size_t>(zLength) * static_cast<size_t>(xWords)) {
        for (int x = 0; x < xLength; ++x)
            for (int z = 0; z < zLength; ++z)
                if (map(x, z) != 0.0f) Mark(x, z);
    }

    void Mark(int x, int z) {
        alongZ[static_cast<size_t>(x) * static_cast<size_t>(zWords) + static_cast<size_t>(z >> 6)] |= 1ull << (z & 63);
        alongX[static_cast<size_t>(z) * static_cast<size_t>(xWords) + static_cast<size_t>(x >> 6)] |= 1ull << (x & 63);
    }

    const uint64_t* AlongZ(int x) const { return alongZ.data() + static_cast<size_t>(x) * static_cast<size_t>(zWords); }
    const uint64_t* AlongX(int z) const { return alongX.data() + static_cast<size_t>(z) * static_cast<size_t>(xWords); }

private:
    int xLength, zLength, zWords, xWords;
    std::vector<uint64_t> alongZ;
    std::vector<uint64_t> alongX;
};

// The zero cells filled one at a time, each from the nearest non-zero cells the walks find inside
// [0, mapSize) along x and along z; a filled cell is found by the walks of later cells.
class ZeroFilling {
public:
    ZeroFilling(FloatMap& map, int mapSize)
        : map(map), nonZero(map), xEnd(std::min(mapSize, map.XLength())), zEnd(std::min(mapSize, map.ZLength())) {}

    void Cell(int x, int z) {
        if (map.Contains(x, z) && map(x, z) == 0.0f) Fill(x, z);
    }

    // Every cell, x outer and z inner over [0, mapSize): only the zero cells are visited, word
    // by word of a row's bits. Filling a cell sets only its own bit, behind the walk along the row.
    void WholeMap() {
        for (int x = 0; x < xEnd; ++x) {
            const uint64_t* row = nonZero.AlongZ(x);
            for (int word = 0; word << 6 < zEnd; ++word) {
                const int left = zEnd - (word << 6);
                uint64_t zeros = ~row[word] & (left >= 64 ? ~0ull : (1ull << left) - 1);
                for (; zeros != 0; zeros &= zeros - 1) Fill(x, (word << 6) + std::countr_zero(zeros));
            }
        }
    }

private:
    // The four walks in their order (+x, -x, +z, -z), each to the nearest non-zero cell.
    void Fill(int x, int z) {
        Found found[4];
        int count = 0;
        if (z < zEnd) {
            const uint64_t* column = nonZero.AlongX(z);
            const int after = FirstSet(column, x + 1, xEnd);
            if (after >= 0) found[count++] = {map(after, z), static_cast<float>(after - x)};
            const int before = x <= xEnd ? LastSetBelow(column, x) : -1;
            if (before >= 0) found[count++] = {map(before, z), static_cast<float>(x - before)};
        }
        if (x < xEnd) {
            const uint64_t* row = nonZero.AlongZ(x);
            const int after = FirstSet(row, z + 1, zEnd);
            if (after >= 0) found[count++] = {map(x, after), static_cast<float>(after - z)};
            const int before = z <= zEnd ? LastSetBelow(row, z) : -1;
            if (before >= 0) found[count++] = {map(x, before), static_cast<float>(z - before)};
        }
        Settle(map, x, z, found, count);
        if (map(x, z) != 0.0f) nonZero.Mark(x, z);
    }

    FloatMap& map;
    NonZeroCells nonZero;
    int xEnd, zEnd;
};

}  // namespace

namespace {

// The walks' box: each walk stays inside both the map and the first mapSize cells.
struct WalkBox {
    int xEnd, zEnd;
    bool xInside, zInside;
};

WalkBox BoxOf(const FloatMap& map, int mapSize, int x, int z) {
    const int xEnd = std::min(mapSize, map.XLength()), zEnd = std::min(mapSize, map.ZLength());
    return {xEnd, zEnd, x < xEnd, z < zEnd};
}

}  // namespace

void Extender::Approximation(FloatMap& map, int mapSize, int x, int z) {
    if (!map.Contains(x, z) || map(x, z) != 0.0f) return;
    Found found[4];
    int count = 0;
    const WalkBox box = BoxOf(map, mapSize, x, z);
    const struct {
        int dx, dz, length;
    } walks[4] = {{1, 0, box.zInside ? box.xEnd - 1 - x : 0},
                  {-1, 0, box.zInside && x - 1 < box.xEnd ? x : 0},
                  {0, 1, box.xInside ? box.zEnd - 1 - z : 0},
                  {0, -1, box.xInside && z - 1 < box.zEnd ? z : 0}};
    for (const auto& [dx, dz, length] : walks) {
        for (int d = 1; d <= length; ++d) {
            const float v = map(x + d * dx, z + d * dz);
            if (v == 0.0f) continue;
            found[count++] = {v, static_cast<float>(d)};
            break;
        }
    }
    Settle(map, x, z, found, count);
}

void Extender::FillZeroPointsWithNearbyApproximateValuesOld(FloatMap& map) {
    ZeroFilling(map, map.XLength()).WholeMap();
}

void Extender::FillZeroPointsWithNearbyApproximateValues(FloatMap& map) {
    const int n = map.XLength();
    ZeroFilling filling(map, n);
    const std::vector<int> centreOut = CentreOut(n);
    const int passes = GetAllIterations(n / 4);
    for (int t = 0; t < passes; ++t) {
        const LinePass pass = LinePassAt(t, n);
        for (const int other : centreOut) {
            if (pass.fixedX)
                filling.Cell(pass.position, other);
            else
                filling.Cell(other, pass.position);
        }
    }
    filling.WholeMap();
}
