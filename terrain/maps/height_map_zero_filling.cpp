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

Extender::LoopValues Extender::GetLoopValues(int index, int mapSize) {
    const int k = index + 2;
    const int b = 1 << FloorLog2(k);
    const int c = b / 2;
    const int q = ((k % b) % c) * 2 + 1;
    const int position = (mapSize / b) * q;
    if (k / c == 2) return {{position}, CentreOut(mapSize)};
    return {CentreOut(mapSize), {position}};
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

// The walks' box: each walk stays inside both the map and the first mapSize cells.
struct WalkBox {
    int xEnd, zEnd;
    bool xInside, zInside;
};

WalkBox BoxOf(const FloatMap& map, int mapSize, int x, int z) {
    const int xEnd = std::min(mapSize, map.XLength()), zEnd = std::min(mapSize, map.ZLength());
    return {xEnd, zEnd, x < xEnd, z < zEnd};
}

// The found values blended, the nearer the heavier, into the cell.
inline void Settle(FloatMap& map, int x, int z, const Found* found, int count) {
    float distances = 0.0f;
    for (int i = 0; i < count; ++i) distances += found[i].distance;
    float weights = 0.0f, weighted = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float weight = count == 1 ? 1.0f : (distances - found[i].distance) / found[i].distance;
        weights += weight;
        weighted += weight * found[i].value;
    }
    float value = count == 0 || weights == 0.0f ? 0.0f : weighted / weights;
    if (!std::isfinite(value)) {
        Log::Error("VX: " + std::to_string(x) + " : " + std::to_string(z) +
                   (std::isnan(value) ? " ISNAN " : " INFINITY "));
        // A ground height that is not a number would poison every mesh and ray built on it.
        value = 0.0f;
    }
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
    uint64_t w = bits[word] & (top == 63 ? ~0ull : (1ull << (top + 1)) - 1);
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

    // The approximation's four walks in its order (+x, -x, +z, -z), each to the nearest non-zero
    // cell inside the box.
    int Walk(const FloatMap& map, const WalkBox& box, int x, int z, Found* found) const {
        const uint64_t* row = alongZ.data() + static_cast<size_t>(x) * static_cast<size_t>(zWords);
        const uint64_t* column = alongX.data() + static_cast<size_t>(z) * static_cast<size_t>(xWords);
        int count = 0;
        if (box.zInside)
            WalkLine(
                column, x, box.xEnd, [&](int at) { return map(at, z); }, found, count);
        if (box.xInside)
            WalkLine(
                row, z, box.zEnd, [&](int at) { return map(x, at); }, found, count);
        return count;
    }

private:
    // Along one line of bits, the nearest set cell after `at` up to `end`, then the nearest before.
    template <class ValueAt>
    static void WalkLine(const uint64_t* line, int at, int end, ValueAt valueAt, Found* found, int& count) {
        const int after = FirstSet(line, at + 1, end);
        if (after >= 0) found[count++] = {valueAt(after), static_cast<float>(after - at)};
        if (at <= end) {
            const int before = LastSetBelow(line, at);
            if (before >= 0) found[count++] = {valueAt(before), static_cast<float>(at - before)};
        }
    }

    int xLength, zLength, zWords, xWords;
    std::vector<uint64_t> alongZ;
    std::vector<uint64_t> alongX;
};

void Approximate(FloatMap& map, NonZeroCells& nonZero, int mapSize, int x, int z) {
    if (!map.Contains(x, z) || map(x, z) != 0.0f) return;
    Found found[4];
    const int count = nonZero.Walk(map, BoxOf(map, mapSize, x, z), x, z, found);
    Settle(map, x, z, found, count);
    if (map(x, z) != 0.0f) nonZero.Mark(x, z);
}

void WholeMapPass(FloatMap& map, NonZeroCells& nonZero) {
    const int n = map.XLength();
    for (int x = 0; x < n; ++x)
        for (int z = 0; z < n; ++z) Approximate(map, nonZero, n, x, z);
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
    NonZeroCells nonZero(map);
    WholeMapPass(map, nonZero);
}

void Extender::FillZeroPointsWithNearbyApproximateValues(FloatMap& map) {
    const int n = map.XLength();
    NonZeroCells nonZero(map);
    const int passes = GetAllIterations(n / 4);
    for (int t = 0; t < passes; ++t) {
        const LoopValues lines = GetLoopValues(t, n);
        for (int x : lines.x)
            for (int z : lines.z) Approximate(map, nonZero, n, x, z);
    }
    WholeMapPass(map, nonZero);
}
