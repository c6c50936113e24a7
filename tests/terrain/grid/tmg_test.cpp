#include "terrain/grid/tmg.h"

#include "app/process_state.h"
#include "hill/venue/hill_opened.h"
#include "terrain/maps/height_map_generator_extender.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

class TerrainGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        HillOpened::current_complex.emplace();
    }
    void TearDown() override { ResetProcessState(); }
};

// A built height map that is a plane, so every triangle of the lookup must give the plane.
void BuildPlane(int n, float slopeX, float slopeZ) {
    FloatMap map = FloatMap::Square(n);
    for (int x = 0; x < n; ++x)
        for (int z = 0; z < n; ++z) map(x, z) = slopeX * static_cast<float>(x) + slopeZ * static_cast<float>(z);
    HeightMapGeneratorExtender::heightMapCopy = map;
}

}  // namespace

TEST_F(TerrainGrid, ConvertsBetweenMapIndicesAndWorldPoints) {
    EXPECT_EQ(TMG::CurrentMapSizeValue(), 64);
    EXPECT_EQ(TMG::GetMapOffsetInt(64), -1008);
    EXPECT_EQ(TMG::ConvertMapPointToWorldPoint(0, 5, 63), glm::vec3(-1008, 5, 1008));
    EXPECT_EQ(TMG::ConvertMapPointToWorldPoint(glm::vec3(63.9f, 1, 0.5f)), glm::vec3(1008, 1, -1008));
    EXPECT_EQ(TMG::GetMapOffsetAbs(64), glm::vec3(1008, 0, 1008));
    EXPECT_EQ(TMG::GetMapOffsetSimple(), glm::vec3(-1008, 0, -1008));

    struct Case {
        float world;
        int size;
        int index;
    };
    for (const Case& c : {Case{1024, 64, 32}, Case{1000, 64, INT_MIN}, Case{2048, 64, INT_MIN}, Case{0, 64, 0},
                          Case{-32, 64, INT_MIN}, Case{NAN, 64, INT_MIN}})
        EXPECT_EQ(TMG::GetMapIndexWithCheck(c.world, c.size), c.index) << c.world;

    EXPECT_EQ(TMG::GetMapIndexLowest(63.9f), 1);
    EXPECT_EQ(TMG::GetMapIndexLowest(-40), -1);
    EXPECT_EQ(TMG::GetMapIndex(48), 2);
    EXPECT_EQ(TMG::GetMapSegmentIndex(48), 1);
    EXPECT_EQ(TMG::GetMapIndexLowest(INFINITY), INT_MIN);
    EXPECT_EQ(TMG::GetWorldPoint(3), 96);
    EXPECT_FLOAT_EQ(TMG::GetWorldPoint(1.5f, 2.0f), 96.0f);

    // The four corners of the cell around a point, only those inside the map.
    const auto corners = TMG::GetMapIndexesClosest(40, 70, 64);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0], (std::array{1, 2}));
    EXPECT_EQ(corners[3], (std::array{2, 3}));
    EXPECT_EQ(TMG::GetMapIndexesClosest(-40, 70, 64).size(), 2u);
}

TEST_F(TerrainGrid, TheStepIsTheBaseStepAndTheVenueIsNotRewritten) {
    HillOpened::current_complex->terrain.terrain_resolution_strech_multiplier = 3;
    EXPECT_EQ(TMG::GetRs(), 32);
    EXPECT_EQ(HillOpened::current_complex->terrain.terrain_resolution_strech_multiplier, 3);
    HillOpened::current_complex.reset();
    EXPECT_EQ(TMG::GetRs(), 32);
    EXPECT_EQ(TMG::CurrentMapSizeValue(), 64);
}

TEST_F(TerrainGrid, TheExactGroundPointLiesOnTheBuiltMap) {
    BuildPlane(64, 2.0f, -1.0f);
    // On the plane every point of a cell, on either side of its diagonal, reads the plane.
    const auto plane = [](float x, float z) { return 2.0f * (x + 1008) / 32 - (z + 1008) / 32; };
    for (const auto& [x, z] :
         {std::array{-1008.0f, -1008.0f}, std::array{-1000.0f, -990.0f}, std::array{-990.0f, -1000.0f},
          std::array{100.3f, -57.9f}, std::array{1010.0f, 1020.0f}, std::array{-1020.0f, 0.0f}}) {
        const glm::vec3 p = TMG::ConvertWorldPointToExactWorldMapPoint(x, z);
        EXPECT_FLOAT_EQ(p.x, x);
        EXPECT_FLOAT_EQ(p.z, z);
        EXPECT_NEAR(p.y, plane(x, z), 1e-3f) << x << ", " << z;
    }
    // A whole cell before the first grid line, or past the map, is off it.
    EXPECT_EQ(TMG::ConvertWorldPointToExactWorldMapPoint(-1040.5f, 0), glm::vec3(0));
    EXPECT_EQ(TMG::ConvertWorldPointToExactWorldMapPoint(0, 1040.5f), glm::vec3(0));
}

TEST_F(TerrainGrid, TheExactGroundPointSplitsACellAlongItsRisingDiagonal) {
    FloatMap map = FloatMap::Square(64);
    map(1, 0) = 32;  // only the corner [ix + 1, iz] of the first cell is raised
    HeightMapGeneratorExtender::heightMapCopy = map;
    // Below the diagonal the triangle holds the raised corner; above it, it does not.
    EXPECT_NEAR(TMG::ConvertWorldPointToExactWorldMapPoint(-1008 + 24, -1008 + 8).y, 16.0f, 1e-3f);
    EXPECT_NEAR(TMG::ConvertWorldPointToExactWorldMapPoint(-1008 + 8, -1008 + 24).y, 0.0f, 1e-3f);
}

TEST_F(TerrainGrid, UnderTheInsideOfASlopeTheCellSplitsAlongItsFallingDiagonal) {
    FloatMap map = FloatMap::Square(64);
    map(0, 0) = 32;  // only the corner [ix, iz] of the first cell is raised
    HeightMapGeneratorExtender::heightMapCopy = map;
    HeightMapGeneratorExtender::slopesWoEdgesMap = FloatMap::Square(64);
    HeightMapGeneratorExtender::slopesWoEdgesMap(1, 1) = 5;
    // On the raised corner's side of the falling diagonal the ground rises toward it; beyond it,
    // the triangle of the three flat corners is flat.
    EXPECT_NEAR(TMG::ConvertWorldPointToExactWorldMapPoint(-1008 + 8, -1008 + 8).y, 16.0f, 1e-3f);
    EXPECT_NEAR(TMG::ConvertWorldPointToExactWorldMapPoint(-1008 + 24, -1008 + 24).y, 0.0f, 1e-3f);
    HeightMapGeneratorExtender::slopesWoEdgesMap = {};
    EXPECT_NEAR(TMG::ConvertWorldPointToExactWorldMapPoint(-1008 + 24, -1008 + 24).y, 8.0f, 1e-3f);
}

TEST_F(TerrainGrid, WithoutABuiltMapTheGroundIsFlat) {
    EXPECT_EQ(TMG::ConvertWorldPointToExactWorldMapPoint(10, 20), glm::vec3(10, 0, 20));
}

TEST_F(TerrainGrid, PointsOnALineCountAsLeft) {
    const glm::vec3 a(0, 0, 0), b(10, 0, 10);
    EXPECT_TRUE(TMG::IsPointOnLeftSideOfLine2D({0, 0, 5}, a, b));
    EXPECT_FALSE(TMG::IsPointOnLeftSideOfLine2D({5, 0, 0}, a, b));
    EXPECT_TRUE(TMG::IsPointOnLeftSideOfLine2D({5, 0, 5}, a, b));
    EXPECT_TRUE(TMG::IsPointOnLeftSideOfLine2D(a, a, b));
}

TEST_F(TerrainGrid, DoublingAMapFillsCentresThenEdgeMidpoints) {
    FloatMap map(2, 2);
    map(0, 0) = 0;
    map(0, 1) = 2;
    map(1, 0) = 4;
    map(1, 1) = 6;
    const FloatMap twice = TMG::UpscaleMapTwice(map);
    ASSERT_EQ(twice.XLength(), 3);
    EXPECT_EQ(twice(0, 0), 0);
    EXPECT_EQ(twice(0, 2), 2);
    EXPECT_EQ(twice(2, 0), 4);
    EXPECT_EQ(twice(2, 2), 6);
    EXPECT_EQ(twice(1, 1), 3);
    EXPECT_FLOAT_EQ(twice(1, 0), 7.0f / 3.0f);

    EXPECT_EQ(TMG::UpscaleMap(FloatMap::Square(64), 4).XLength(), 1009);
    EXPECT_EQ(TMG::UpscaleMap(map, 0), map);
    EXPECT_TRUE(std::isnan(TMG::GetValue(twice, 3, 0, 3, 3)));
}
