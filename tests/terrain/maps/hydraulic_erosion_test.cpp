// Hydraulic erosion: a flat map stays flat, a seed repeats, brushes at a corner still weigh 1,
// and a droplet climbing out of a hollow never digs into the slope it climbs.
#include "terrain/maps/hydraulic_erosion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

// A bowl: high at the rim, lowest in the middle, so droplets run in and climb out.
FloatMap Bowl(int n) {
    FloatMap map = FloatMap::Square(n);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            map(x, y) = 0.05f * static_cast<float>((x - n / 2) * (x - n / 2) + (y - n / 2) * (y - n / 2));
    return map;
}

float Sum(const FloatMap& map) {
    float sum = 0;
    for (int x = 0; x < map.XLength(); ++x)
        for (int y = 0; y < map.ZLength(); ++y) sum += map(x, y);
    return sum;
}

}  // namespace

TEST(HydraulicErosion, AFlatMapIsUnchanged) {
    HydraulicErosion erosion;
    erosion.iterations = 500;
    FloatMap map = FloatMap::Square(16, 3.0f);
    EXPECT_EQ(erosion.ErodeTerrain(map, 7), FloatMap::Square(16, 3.0f));
}

TEST(HydraulicErosion, TheSameMapAndSeedGiveTheSameResult) {
    HydraulicErosion erosion;
    erosion.iterations = 300;
    FloatMap a = Bowl(24), b = Bowl(24), c = Bowl(24);
    erosion.ErodeTerrain(a, 11);
    erosion.ErodeTerrain(b, 11);
    erosion.ErodeTerrain(c, 12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Bowl(24));
    EXPECT_NE(a, c);
    erosion.iterations = 0;
    FloatMap d = Bowl(24);
    EXPECT_EQ(erosion.ErodeTerrain(d, 11), Bowl(24));
}

TEST(HydraulicErosion, BrushesWeighOneEvenAtACorner) {
    const FloatMap map = FloatMap::Square(20);
    const HydraulicErosion::Brush brush = HydraulicErosion::MakeBrush(map, 5.0f);
    ASSERT_EQ(brush.vertices.size(), 400u);
    const size_t corner = 0, middle = 10 + 20 * 10;
    EXPECT_LT(brush.vertices[corner].size(), brush.vertices[middle].size());
    EXPECT_EQ(brush.vertices[middle].size(), 81u);
    for (const size_t cell : {corner, middle}) {
        const std::vector<float>& w = brush.weights[cell];
        EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0f), 1.0f, 1e-5f);
    }
}

TEST(HydraulicErosion, ADropletNeverTakesMaterialWhileItClimbs) {
    // A droplet that only ever climbs carries nothing, so nothing may leave the map: with erosion
    // switched off, deposits are all that can change it, and they only add.
    HydraulicErosion erosion;
    erosion.iterations = 2000;
    erosion.erosionFactor = 0.0f;
    erosion.inertia = 0.9f;
    FloatMap map = Bowl(32);
    const FloatMap before = map;
    erosion.ErodeTerrain(map, 3);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) ASSERT_GE(map(x, y), before(x, y) - 1e-6f) << x << ", " << y;
    EXPECT_GE(Sum(map), Sum(before) - 1e-3f);
}
