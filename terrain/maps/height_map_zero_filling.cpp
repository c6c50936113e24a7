#include "engine/core/log.h"
#include "terrain/maps/height_map_generator_extender.h"

#include <algorithm>
#include <cmath>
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

void Extender::Approximation(FloatMap& map, int mapSize, int x, int z) {
    if (!map.Contains(x, z) || map(x, z) != 0.0f) return;
    struct Found {
        float value;
        float distance;
    };
    Found found[4];
    int count = 0;
    // The walk along each direction stays inside both the map and the first mapSize cells, a box,
    // so its length is known before it starts.
    const int xEnd = std::min(mapSize, map.XLength()), zEnd = std::min(mapSize, map.ZLength());
    const bool xInside = x < xEnd, zInside = z < zEnd;
    const struct {
        int dx, dz, length;
    } walks[4] = {{1, 0, zInside ? xEnd - 1 - x : 0},
                  {-1, 0, zInside && x - 1 < xEnd ? x : 0},
                  {0, 1, xInside ? zEnd - 1 - z : 0},
                  {0, -1, xInside && z - 1 < zEnd ? z : 0}};
    for (const auto& [dx, dz, length] : walks) {
        for (int d = 1; d <= length; ++d) {
            const float v = map(x + d * dx, z + d * dz);
            if (v == 0.0f) continue;
            found[count++] = {v, static_cast<float>(d)};
            break;
        }
    }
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

void Extender::FillZeroPointsWithNearbyApproximateValuesOld(FloatMap& map) {
    const int n = map.XLength();
    for (int x = 0; x < n; ++x)
        for (int z = 0; z < n; ++z) Approximation(map, n, x, z);
}

void Extender::FillZeroPointsWithNearbyApproximateValues(FloatMap& map) {
    const int n = map.XLength();
    const int passes = GetAllIterations(n / 4);
    for (int t = 0; t < passes; ++t) {
        const LoopValues lines = GetLoopValues(t, n);
        for (int x : lines.x)
            for (int z : lines.z) Approximation(map, n, x, z);
    }
    FillZeroPointsWithNearbyApproximateValuesOld(map);
}
