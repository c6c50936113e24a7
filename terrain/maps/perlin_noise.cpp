#include "terrain/maps/perlin_noise.h"

#include "terrain/maps/bit_select.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The permutation of 0..255 twice over, shuffled once by a fixed linear congruential sequence,
// so the noise is the same on every machine and run.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        uint32_t state = 1917u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            std::swap(p[static_cast<size_t>(i)], p[(state >> 8) % static_cast<uint32_t>(i + 1)]);
        }
        std::array<uint8_t, 512> doubled{};
        for (size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
        return doubled;
    }();
    return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The eight unit-length-ish gradients by hash & 7: x + y, -x + y, x - y, -x - y, x, -x, y, -y, as
// factors of x and y. A factor of 0 may turn a zero gradient's sign, which the noise loses when it
// adds 1; otherwise each product is the same number as the sum of signed terms. Looked up rather
// than chosen by jumps, which the noise's random hashes would mispredict.
struct GradientFactors {
    float x, y;
};
constexpr GradientFactors Gradients[8] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

inline float Gradient(uint8_t hash, float x, float y) {
    const GradientFactors& g = Gradients[hash & 7];
    return g.x * x + g.y * y;
}

// std::lerp's own sums and choices, made without jumps: the noise's signs are random, so each
// jump of the library's version would be a coin toss for the branch predictor.
inline float Lerp(float a, float b, float t) {
    const float across = t * b + (1.0f - t) * a;
    const float along = a + t * (b - a);
    const float atLeastB = SelectByBits(b < along, along, b), atMostB = SelectByBits(along < b, along, b);
    const float bounded = SelectByBits((t > 1.0f) == (b > a), atLeastB, atMostB);
    const bool straddles = ((a <= 0.0f) & (b >= 0.0f)) | ((a >= 0.0f) & (b <= 0.0f));
    return SelectByBits(straddles, across, SelectByBits(t == 1.0f, b, bounded));
}

// Where a coordinate falls along one axis: its lattice cell (wrapped to the table) and the
// permutation's entries there and one cell on, its offset inside the cell (and from the next
// cell) and the offset's fade.
struct AxisPlace {
    int cell, hash, nextHash;
    float offset, offsetFromNext, fade;
};

AxisPlace PlaceOn(const std::array<uint8_t, 512>& p, float s) {
    const float f = std::floor(s);
    const int cell = static_cast<int>(static_cast<int64_t>(f) & 255);
    return {cell, p[static_cast<size_t>(cell)], p[static_cast<size_t>(cell) + 1], s - f, s - f - 1.0f, Fade(s - f)};
}

// The four corners' gradients of one sample.
struct Corners {
    float g00, g10, g01, g11;
};

Corners CornersAt(const std::array<uint8_t, 512>& p, const AxisPlace& px, const AxisPlace& py) {
    const auto at = [&](int hash, int row) { return p[static_cast<size_t>(hash + row)]; };
    const int row = py.cell;
    return {Gradient(at(px.hash, row), px.offset, py.offset),
            Gradient(at(px.nextHash, row), px.offsetFromNext, py.offset),
            Gradient(at(px.hash, row + 1), px.offset, py.offsetFromNext),
            Gradient(at(px.nextHash, row + 1), px.offsetFromNext, py.offsetFromNext)};
}

// The corners blended along x by u, then along y by v; the raw noise lies within about ±1, mapped
// to 0 .. 1.
inline float Blend(float g00, float g10, float g01, float g11, float u, float v) {
    const float a = Lerp(g00, g10, u), b = Lerp(g01, g11, u);
    const float n = (Lerp(a, b, v) + 1.0f) / 2.0f;
    return SelectByBits(n < 0.0f, 0.0f, SelectByBits(1.0f < n, 1.0f, n));
}

// One octave's noise along one row, added into the row's totals: the corners are looked up one
// sample at a time, and the blends, each sample's own sums, run eight samples side by side in
// fixed-width steps that the compiler turns into vector operations.
void AddOctaveRow(const std::array<uint8_t, 512>& p, const AxisPlace* columns, const AxisPlace& row, int width,
                  float amplitude, float* totals) {
    constexpr int Block = 8;
    for (int x0 = 0; x0 < width; x0 += Block) {
        const int count = std::min(Block, width - x0);
        float g00[Block]{}, g10[Block]{}, g01[Block]{}, g11[Block]{}, u[Block]{};
        for (int t = 0; t < count; ++t) {
            const Corners c = CornersAt(p, columns[x0 + t], row);
            g00[t] = c.g00;
            g10[t] = c.g10;
            g01[t] = c.g01;
            g11[t] = c.g11;
            u[t] = columns[x0 + t].fade;
        }
        float noise[Block];
        for (int t = 0; t < Block; ++t) noise[t] = Blend(g00[t], g10[t], g01[t], g11[t], u[t], row.fade);
        for (int t = 0; t < count; ++t) totals[x0 + t] += amplitude * (2.0f * noise[t] - 1.0f);
    }
}

}  // namespace

float Noise::Perlin(float x, float y) {
    const std::array<uint8_t, 512>& p = Permutation();
    const AxisPlace px = PlaceOn(p, x), py = PlaceOn(p, y);
    const Corners c = CornersAt(p, px, py);
    return Blend(c.g00, c.g10, c.g01, c.g11, px.fade, py.fade);
}

FloatMap Noise::GeneratePerlinNoiseMap(int width, int height, float scale, int offsetX, int offsetY, int octaves,
                                       float persistence, float lacunarity, float noiseRedistributionFactor,
                                       bool normalizeLocal) {
    FloatMap map(width, height);
    float maxPossible = 0.0f;
    for (int k = 0; k < octaves; ++k) maxPossible += std::pow(persistence, static_cast<float>(k));
    // A sample's place along x depends only on its column and octave, along y only on its row and
    // octave: each is found once, not once per sample.
    const int layers = std::max(octaves, 0);
    std::vector<float> amplitudes, frequencies;
    for (float amplitude = 1.0f, frequency = 1.0f; static_cast<int>(amplitudes.size()) < layers;
         amplitude *= persistence, frequency *= lacunarity) {
        amplitudes.push_back(amplitude);
        frequencies.push_back(frequency);
    }
    const std::array<uint8_t, 512>& p = Permutation();
    // Octave by octave, each octave's places side by side.
    const auto places = [&](int count, int offset) {
        std::vector<AxisPlace> along;
        along.reserve(static_cast<size_t>(std::max(count, 0)) * static_cast<size_t>(layers));
        for (const float frequency : frequencies) {
            for (int i = 0; i < count; ++i) {
                // In 64 bits: an offset as large as an int goes past the largest one.
                const float base =
                    static_cast<float>(static_cast<int64_t>(i) + offset) / static_cast<float>(count) * scale;
                along.push_back(PlaceOn(p, base * frequency));
            }
        }
        return along;
    };
    const std::vector<AxisPlace> alongX = places(width, offsetX), alongY = places(height, offsetY);
    float highest = -FLT_MAX, lowest = FLT_MAX;
    // Each sample's octaves are added in their order, one octave at a time over the whole row.
    std::vector<float> totals(static_cast<size_t>(std::max(width, 0)));
    for (int y = 0; y < height; ++y) {
        std::fill(totals.begin(), totals.end(), 0.0f);
        for (int k = 0; k < layers; ++k) {
            const size_t octave = static_cast<size_t>(k);
            AddOctaveRow(p, alongX.data() + octave * static_cast<size_t>(width),
                         alongY[octave * static_cast<size_t>(height) + static_cast<size_t>(y)], width,
                         amplitudes[octave], totals.data());
        }
        for (int x = 0; x < width; ++x) {
            const float total = totals[static_cast<size_t>(x)];
            // Each bound follows the samples on its own, so a map that only rises still has a
            // lowest value.
            highest = std::max(highest, total);
            lowest = std::min(lowest, total);
            map(x, y) = total;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float v = map(x, y);
            float base;
            if (normalizeLocal)
                base = highest == lowest ? 0.0f : std::clamp((v - lowest) / (highest - lowest), 0.0f, 1.0f);
            else
                base = maxPossible > 0.0f ? (v + 1.0f) / maxPossible : 0.0f;
            map(x, y) = std::pow(std::max(base, 0.0f), noiseRedistributionFactor);
        }
    }
    return map;
}

FloatMap Falloff::GenerateFalloffMap(int width, int height) {
    FloatMap map(width, height);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const float a = std::abs(static_cast<float>(i) / static_cast<float>(width) * 2.0f - 1.0f);
            const float b = std::abs(static_cast<float>(j) / static_cast<float>(height) * 2.0f - 1.0f);
            map(i, j) = EvaluateFalloff(std::max(a, b));
        }
    }
    return map;
}

float Falloff::EvaluateFalloff(float value) {
    const float cube = value * value * value;
    const float rest = (2.2f - 2.2f * value) * (2.2f - 2.2f * value) * (2.2f - 2.2f * value);
    return cube / (cube + rest);
}
