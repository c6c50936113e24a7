#include "terrain/maps/perlin_noise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// FNV-1a over the bits of each value, so any change in any bit of any value shows.
struct BitDigest {
    uint64_t value = 14695981039346656037ull;
    void Add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            value ^= (bits >> (8 * i)) & 255u;
            value *= 1099511628211ull;
        }
    }
};

}  // namespace

// The terrain's relief is raised from this noise, and stored venues keep only its seed: the same
// seed must raise the same land bit for bit in every later build. The digests were taken from the
// noise as first written, its gradients chosen by a switch.
TEST(PerlinNoise, TheNoiseIsTheSameBitForBitAsWhenVenuesWereMadeWithIt) {
    BitDigest points;
    for (int i = -300; i <= 300; ++i)
        for (int j = -300; j <= 300; ++j)
            points.Add(Noise::Perlin(static_cast<float>(i) * 0.173f, static_cast<float>(j) * 0.0931f - 7.0f));
    EXPECT_EQ(points.value, 0xbcb7d40c5a2006eeull);

    struct Case {
        int width, height, offsetX, offsetY, octaves;
        float scale, persistence, lacunarity, redistribution;
        bool normalizeLocal;
        uint64_t digest;
    };
    const Case cases[] = {
        {128, 128, 12345, 12345, 4, 2.5f, 0.45f, 2.1f, 1.6f, true, 0x1ac922663fc6e322ull},  // the game's own look
        {97, 64, -5000, 77, 6, 4.0f, 0.5f, 2.0f, 1.0f, false, 0xbca41d8833d5e355ull},
        {33, 33, 0, 0, 1, 0.7f, 0.3f, 3.0f, 2.2f, true, 0x59568f7031da565full},
    };
    for (const Case& c : cases) {
        const FloatMap map =
            Noise::GeneratePerlinNoiseMap(c.width, c.height, c.scale, c.offsetX, c.offsetY, c.octaves, c.persistence,
                                          c.lacunarity, c.redistribution, c.normalizeLocal);
        BitDigest digest;
        for (int x = 0; x < map.XLength(); ++x)
            for (int z = 0; z < map.ZLength(); ++z) digest.Add(map(x, z));
        EXPECT_EQ(digest.value, c.digest) << c.width << " x " << c.height;
    }
}
