#include "terrain/maps/perlin_noise.h"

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

// The dot product of one of eight unit-length-ish gradients with (x, y): x + y, -x + y, x - y,
// -x - y, x, -x, y, -y for hash & 7 = 0 .. 7. Chosen by selects rather than a jump, which the
// noise's random hashes would mispredict; x - y is x + (-y), so each sum is the same number.
inline float Gradient(uint8_t hash, float x, float y) {
    if (hash & 4) {
        const float v = hash & 2 ? y : x;
        return hash & 1 ? -v : v;
    }
    return (hash & 1 ? -x : x) + (hash & 2 ? -y : y);
}

// Where a coordinate falls along one axis: its lattice cell (wrapped to the table), its offset
// inside the cell and the offset's fade.
struct AxisPlace {
    int cell;
    float offset, fade;
};

AxisPlace PlaceOn(float s) {
    const float f = std::floor(s);
    return {static_cast<int>(static_cast<int64_t>(f) & 255), s - f, Fade(s - f)};
}

float NoiseAt(const std::array<uint8_t, 512>& p, const AxisPlace& px, const AxisPlace& py) {
    const int xi = px.cell, yi = py.cell;
    const float dx = px.offset, dy = py.offset, u = px.fade, v = py.fade;
    const auto at = [&](int i, int j) { return p[static_cast<size_t>(p[static_cast<size_t>(i)] + j)]; };
    const float a = std::lerp(Gradient(at(xi, yi), dx, dy), Gradient(at(xi + 1, yi), dx - 1, dy), u);
    const float b = std::lerp(Gradient(at(xi, yi + 1), dx, dy - 1), Gradient(at(xi + 1, yi + 1), dx - 1, dy - 1), u);
    // The raw noise lies within about ±1; map it to 0 .. 1.
    return std::clamp((std::lerp(a, b, v) + 1.0f) / 2.0f, 0.0f, 1.0f);
}

}  // namespace

float Noise::Perlin(float x, float y) { return NoiseAt(Permutation(), PlaceOn(x), PlaceOn(y)); }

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
    const auto places = [&](int count, int offset) {
        std::vector<AxisPlace> along;
        along.reserve(static_cast<size_t>(std::max(count, 0)) * static_cast<size_t>(layers));
        for (int i = 0; i < count; ++i) {
            const float base = static_cast<float>(i + offset) / static_cast<float>(count) * scale;
            for (const float frequency : frequencies) along.push_back(PlaceOn(base * frequency));
        }
        return along;
    };
    const std::vector<AxisPlace> alongX = places(width, offsetX), alongY = places(height, offsetY);
    const std::array<uint8_t, 512>& p = Permutation();
    float highest = -FLT_MAX, lowest = FLT_MAX;
    for (int y = 0; y < height; ++y) {
        const AxisPlace* rowPlaces = alongY.data() + static_cast<size_t>(y) * static_cast<size_t>(layers);
        for (int x = 0; x < width; ++x) {
            const AxisPlace* columnPlaces = alongX.data() + static_cast<size_t>(x) * static_cast<size_t>(layers);
            float total = 0.0f;
            for (int k = 0; k < layers; ++k)
                total += amplitudes[static_cast<size_t>(k)] * (2.0f * NoiseAt(p, columnPlaces[k], rowPlaces[k]) - 1.0f);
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
