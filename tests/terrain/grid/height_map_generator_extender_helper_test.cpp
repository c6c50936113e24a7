/*
 * Checks the cell-level helpers of the terrain maps on grids small enough to work out by hand:
 * discs, edges, direction steps, lists turned into maps, and the fade around an area. Most
 * expectations are written out as numbers; the disc's are computed from its definition. Cells are
 * given as x, then z.
 */
#include "terrain/grid/height_map_generator_extender_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Helper = HeightMapGeneratorExtenderHelper;
using Direction = HeightMapGeneratorExtenderHelper::Direction;

namespace {

// Drops repeats and order, so that two walks can be compared by the cells they cover.
std::set<std::array<int, 2>> Distinct(const std::vector<std::array<int, 2>>& cells) {
    return {cells.begin(), cells.end()};
}

}  // namespace

TEST(TerrainMapWalks, DiscCellsCoverTheDiscBothWays) {
    for (float radius : {1.0f, 1.5f, 2.5f, 4.0f}) {
        std::set<std::array<int, 2>> expected;
        // Reaches one cell past the largest radius, so a disc drawn too wide shows. For 1.5 the
        // limit is 2.25: (1, 1) with 2 is inside, (2, 0) with 4 is not, which leaves 9 cells.
        for (int x = -5; x <= 5; ++x)
            for (int y = -5; y <= 5; ++y)
                if (static_cast<float>(x * x + y * y) <= radius * radius) expected.insert({10 + x, 20 + y});
        EXPECT_EQ(Distinct(Helper::FindPointsInCircle(10, 20, radius)), expected) << radius;
        const auto spans = Helper::FindPointsInCircleFast(10, 20, radius);
        EXPECT_EQ(Distinct(spans), expected) << radius;
        // Unlike the quarter sweep, the fast walk must give each cell once.
        EXPECT_EQ(spans.size(), expected.size()) << radius;
    }
    // The quarter sweep is mirrored four ways, so the centre appears four times.
    const auto disc = Helper::FindPointsInCircle(0, 0, 1);
    EXPECT_EQ(std::count(disc.begin(), disc.end(), std::array{0, 0}), 4);
}

TEST(TerrainMapWalks, EdgesAreNonZeroCellsBesideZeroOnesInsideTheMap) {
    FloatMap map = FloatMap::Square(5);
    for (int x = 0; x < 5; ++x)
        for (int z = 0; z < 3; ++z) map(x, z) = 2;  // a band along the map's lower border
    const auto edges = Helper::FindEdges(map, false);
    ASSERT_EQ(edges.size(), 5u);  // only the row beside the zeros; the border is no edge
    for (const MapCell& cell : edges) {
        EXPECT_EQ(cell.z, 2);
        EXPECT_EQ(cell.value, 2.0f);
    }
    EXPECT_TRUE(Helper::FindEdges(FloatMap::Square(4, 1.0f), true).empty());

    FloatMap dot = FloatMap::Square(5, 1.0f);
    dot(2, 2) = 0;
    // The flag decides whether diagonal neighbours count: a lone zero has 4 cells beside it by its
    // sides, 8 with the corners.
    EXPECT_EQ(Helper::FindEdges(dot, false).size(), 4u);
    EXPECT_EQ(Helper::FindEdges(dot, true).size(), 8u);
}

TEST(TerrainMapWalks, DirectionVectors) {
    // The extra parentheses keep the macro from splitting the array at its comma.
    EXPECT_EQ(Helper::GetDirectionVector(Direction::DOWN_LEFT_OFF_R1, 3), (std::array{-3, -1}));
    EXPECT_EQ(Helper::GetDirectionVector(Direction::UP_RIGHT, 2), (std::array{2, 2}));
    EXPECT_EQ(Helper::GetDirectionVector(Direction::LEFT_UP_OFF_R1, 1), (std::array{0, 1}));
    EXPECT_EQ(Helper::GetDirectionVector(Direction::RIGHT_OFF_R1, 1), (std::array{1, 0}));
    // 16 names no direction, so the result is empty.
    EXPECT_FALSE(Helper::GetDirectionVector(static_cast<Direction>(16), 1));
}

TEST(TerrainMapWalks, ListsBecomeMapsAndOffMapCellsAreDropped) {
    // The index 1.7 is cut to 1, a cell without a value becomes 1, and the cells at 9 and -1 are
    // left out.
    const FloatMap fromValues = Helper::ConvertListToMap(
        std::vector<MapCell>{{1.7f, 2, 5.0f}, {9, 0, 3.0f}, {0, 0, std::nullopt}, {-1, 3, std::nullopt}}, 4);
    EXPECT_EQ(fromValues(1, 2), 5.0f);
    EXPECT_EQ(fromValues(0, 0), 1.0f);
    // With the flag set, the cell's own 5 is replaced by 1.
    EXPECT_EQ(Helper::ConvertListToMap(std::vector<MapCell>{{1, 2, 5.0f}}, 4, true)(1, 2), 1.0f);
    EXPECT_EQ(Helper::ConvertListToMap(std::vector<MapCell>{}, 3), FloatMap::Square(3));

    const FloatMap fromInts =
        Helper::ConvertListToMap(std::vector<MapCellInt>{{1, 1, 7}, {2, 0, std::nullopt}, {4, 4, 1}}, 3);
    EXPECT_EQ(fromInts(1, 1), 7.0f);
    EXPECT_EQ(fromInts(2, 0), 1.0f);

    const auto kept = Helper::FilterListIndexes({{0, 0, {}}, {3, 1, {}}, {2, -1, {}}, {2, 2, {}}}, 3);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].x, 2);
}

TEST(TerrainMapWalks, TheFadeFallsFromTheEdgeAndNeverLowersACell) {
    FloatMap map = FloatMap::Square(9);
    for (int x = 0; x < 9; ++x) map(x, 0) = 1;  // an area of ones along z = 0
    map(4, 8) = 0.9f;                           // an area of its own, far beyond the fade's reach
    const FloatMap faded = Helper::SmoothenMap(map, 4);
    EXPECT_EQ(faded(4, 0), 1.0f);
    // The fade is 1 - d² / r²: with a reach of 4, two cells away gives 0.75, three 0.4375 and four
    // 0.
    EXPECT_FLOAT_EQ(faded(4, 2), 1.0f - 4.0f / 16.0f);
    EXPECT_FLOAT_EQ(faded(4, 3), 1.0f - 9.0f / 16.0f);
    EXPECT_EQ(faded(4, 4), 0.0f);
    EXPECT_EQ(faded(4, 8), 0.9f);
    for (int z = 1; z <= 4; ++z) EXPECT_LE(faded(4, z), faded(4, z - 1) + 1e-6f) << z;
}
