#include "terrain/maps/height_map_generator_extender.h"

#include "app/process_state.h"
#include "terrain/grid/tmg.h"

#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using Extender = HeightMapGeneratorExtender;

namespace {

constexpr int N = 32;  // cells at world -496 + 32 i on both axes

float CellWorld(int i) { return -496.0f + 32.0f * static_cast<float>(i); }

// A landing slope along x between xFrom and xTo, 200 m wide (z from -100 to 100), its surface at
// height(x); sections every 32 m, half-way between the grid lines, so each holds one cell column.
template <typename Height>
SlopeSides StraightSlope(float xFrom, float xTo, Height height, float adjust = 0.0f) {
    SlopeSides sides;
    for (float x = xFrom; x <= xTo + 0.01f; x += 32.0f) {
        sides.left.emplace_back(x, height(x), 100.0f);
        sides.right.emplace_back(x, height(x), -100.0f);
    }
    sides.terrain_adjust = adjust;
    return sides;
}

const auto Falling = [](float x) { return 300.0f - 0.5f * x; };

// Cells under x in [-224, 224] and z in [-100, 100]: i 9..22, j 13..18.
bool UnderSlope(int i, int j) { return i >= 9 && i <= 22 && j >= 13 && j <= 18; }

class SlopeMaps : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

}  // namespace

TEST_F(SlopeMaps, OneStraightSlopeMarksTheCellsUnderIt) {
    Extender::CreateBaseMaps(N, {StraightSlope(-224, 224, Falling)});
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) {
            const float expected = UnderSlope(i, j) ? Falling(CellWorld(i)) : 0.0f;
            EXPECT_NEAR(Extender::slopesMap(i, j), expected, 1e-3f) << i << ", " << j;
            const bool inner = i > 9 && i < 22 && j > 13 && j < 18;
            EXPECT_EQ(Extender::slopesWoEdgesMap(i, j) != 0.0f, inner) << i << ", " << j;
            EXPECT_EQ(Extender::slopesMap_values(i, j), UnderSlope(i, j) ? 1.0f : 0.0f);
        }
    }
    EXPECT_EQ(Extender::mapBordersValues.size(), 4u * N - 4u);

    // The surface spreads the slope's heights everywhere and keeps them exact on the slope.
    const FloatMap surface = Extender::CreateSurfaceMap(N);
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) {
            EXPECT_NE(surface(i, j), 0.0f) << i << ", " << j;
            if (UnderSlope(i, j)) {
                EXPECT_EQ(surface(i, j), Extender::slopesMap(i, j));
            }
        }
    }
    EXPECT_GT(surface(2, 16), surface(29, 16));  // higher beside the top of the slope

    // The value map is 1 on the slope and falls away from it, never below 0 nor above 1.
    const FloatMap values = Extender::CreateValuesMap(8);
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) {
            if (UnderSlope(i, j)) {
                EXPECT_EQ(values(i, j), 1.0f);
            }
            EXPECT_GE(values(i, j), 0.0f);
            EXPECT_LE(values(i, j), 1.0f);
        }
    }
    EXPECT_GT(values(15, 19), values(15, 25));
}

TEST_F(SlopeMaps, TheTerrainAdjustmentMovesEverySlopeCell) {
    const FloatMap plain = Extender::SlopesBoundsToMap(N, StraightSlope(-224, 224, Falling));
    const FloatMap lowered = Extender::SlopesBoundsToMap(N, StraightSlope(-224, 224, Falling, -3.0f));
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) EXPECT_FLOAT_EQ(lowered(i, j), plain(i, j) == 0.0f ? 0.0f : plain(i, j) - 3.0f);
}

TEST_F(SlopeMaps, OverlappingSlopesTakeTheLowerInsideAndTheHigherOnSharedEdges) {
    Extender::CreateBaseMaps(N, {StraightSlope(-224, 224, [](float) { return 100.0f; }),
                                 StraightSlope(-96, 352, [](float) { return 50.0f; })});
    EXPECT_EQ(Extender::slopesMap(15, 15), 50.0f);   // inside both
    EXPECT_EQ(Extender::slopesMap(15, 13), 100.0f);  // the outer row of both
    EXPECT_EQ(Extender::slopesMap(11, 15), 100.0f);  // only under the first
    EXPECT_EQ(Extender::slopesMap(23, 15), 50.0f);   // only under the second
}

// The edge maps hold the cells FindEdges lists, each with its value: for slopes that overlap and
// for one that runs off the map, whose cells on the map's border have no zero beside them there.
TEST_F(SlopeMaps, TheEdgeMapsHoldTheCellsTheEdgeSearchLists) {
    using Helper = HeightMapGeneratorExtenderHelper;
    const auto listed = [](const FloatMap& m) {
        return Helper::ConvertListToMap(Helper::FindEdges(m, false), N, false);
    };
    const std::vector<std::vector<SlopeSides>> venues = {
        {StraightSlope(-224, 224, [](float) { return 100.0f; }), StraightSlope(-96, 352, [](float) { return 50.0f; })},
        {StraightSlope(-800, 800, Falling)}};
    for (const std::vector<SlopeSides>& hills : venues) {
        Extender::CreateBaseMaps(N, hills);
        EXPECT_EQ(Extender::slopesEdgesMap, listed(Extender::slopesMap));
        ASSERT_EQ(Extender::slopeEdgeMaps.size(), hills.size());
        for (size_t i = 0; i < hills.size(); ++i)
            EXPECT_EQ(Extender::slopeEdgeMaps[i], listed(Extender::slopesMaps[i])) << i;
    }
}

TEST_F(SlopeMaps, WithoutAHillTheMapsAreZeroAndNothingFails) {
    Extender::CreateBaseMaps(N, std::vector<SlopeSides>{});
    EXPECT_EQ(Extender::slopesMap, FloatMap::Square(N));
    EXPECT_TRUE(Extender::slopesMap_values_tree.Empty());
    EXPECT_EQ(Extender::CreateSurfaceMap(N), FloatMap::Square(N));
    EXPECT_EQ(Extender::CreateValuesMap(25), FloatMap::Square(N));
    // A slope wholly off the map marks nothing either.
    Extender::CreateBaseMaps(N, {StraightSlope(5000, 5400, Falling)});
    EXPECT_EQ(Extender::slopesMap, FloatMap::Square(N));
}

TEST_F(SlopeMaps, TheObjectsMapMarksTheBandsEndsAlongZ) {
    Extender::CreateBaseMaps(N, {StraightSlope(-224, 224, Falling)});
    const FloatMap objects = Extender::ConvertSlopeAllToMap(N, Extender::MapType::VALUE_FOR_OBJECTS, 0, 10);
    const float column[] = {0.01f, 1, 1, 1, 1, 0.01f};
    for (int j = 0; j < N; ++j) EXPECT_FLOAT_EQ(objects(15, j), j >= 13 && j <= 18 ? column[j - 13] : 0.0f) << j;
    EXPECT_EQ(objects(5, 15), 0.0f);
    const FloatMap reversed = Extender::ReverseMap01(objects);
    EXPECT_FLOAT_EQ(reversed(15, 13), 0.99f);
    EXPECT_FLOAT_EQ(reversed(15, 14), 0.0f);
    EXPECT_FLOAT_EQ(reversed(15, 2), 1.0f);
}

TEST_F(SlopeMaps, GapsAlongZAreBridgedOncePerRun) {
    Extender::slopesMap = FloatMap::Square(5);
    const float column[] = {5, 0, 7, 0, 9};
    for (int z = 0; z < 5; ++z) Extender::slopesMap(2, z) = column[z];
    const FloatMap bridged = Extender::ConvertSlopeAllToMap(5, Extender::MapType::SURFACE, 2, 0);
    const float expected[] = {5, 6, 7, 0, 9};
    for (int z = 0; z < 5; ++z) EXPECT_FLOAT_EQ(bridged(2, z), expected[z]) << z;
}

// Combining, clearing and lowering by whole maps give what a walk cell by cell gives, with the
// other maps larger, smaller and of other shapes than the first, a cell off a map counting as zero.
TEST(SlopeMapOperations, MapByMapOperationsMatchTheCellWalk) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> side(1, 6), value(-3, 3);
    const auto randomMap = [&] {
        FloatMap map(side(random), side(random));
        for (int x = 0; x < map.XLength(); ++x)
            for (int z = 0; z < map.ZLength(); ++z) map(x, z) = static_cast<float>(value(random) * (value(random) > 0));
        return map;
    };
    const auto at = [](const FloatMap& m, int x, int z) { return m.Contains(x, z) ? m(x, z) : 0.0f; };
    for (int round = 0; round < 100; ++round) {
        const std::vector<FloatMap> maps{randomMap(), randomMap(), randomMap()};
        const FloatMap& first = maps.front();
        FloatMap highest(first.XLength(), first.ZLength()), cleared = first, lowest = first;
        for (int x = 0; x < first.XLength(); ++x) {
            for (int z = 0; z < first.ZLength(); ++z) {
                bool found = false;
                for (const FloatMap& m : maps) {
                    const float v = at(m, x, z);
                    if (v == 0.0f) continue;
                    highest(x, z) = found ? std::max(highest(x, z), v) : v;
                    found = true;
                }
                if (at(maps[1], x, z) != 0.0f) cleared(x, z) = 0.0f;
                for (const FloatMap& m : maps)
                    if (at(m, x, z) != 0.0f && at(m, x, z) < lowest(x, z)) lowest(x, z) = at(m, x, z);
            }
        }
        EXPECT_EQ(Extender::CombineMaps(maps, Extender::CombinationType::OR), highest) << round;
        EXPECT_EQ(Extender::SubtractSpecialClearWhereNonZero(first, maps[1]), cleared) << round;
        EXPECT_EQ(Extender::ReplaceMapValuesWithLowest(first, maps), lowest) << round;
    }
}

TEST(SlopeMapOperations, CombineFilterAndApproximate) {
    FloatMap a(1, 2), b(1, 2);
    a(0, 1) = -2;
    const FloatMap combined = Extender::CombineMaps({a, b}, Extender::CombinationType::OR);
    EXPECT_EQ(combined(0, 0), 0.0f);
    EXPECT_EQ(combined(0, 1), -2.0f);
    EXPECT_EQ(Extender::CombineMaps({b, b}, Extender::CombinationType::OR), b);
    EXPECT_EQ(Extender::CombineMaps({a, b}, Extender::CombinationType::AND)(0, 1), 0.0f);

    FloatMap ring = FloatMap::Square(3, 1.0f);
    ring(1, 1) = 0;
    EXPECT_FLOAT_EQ(Extender::ApplySmoothAverageFilterToMap(ring, 1, false)(1, 1), 0.8f);
    EXPECT_FLOAT_EQ(Extender::ApplySmoothAverageFilterToMap(ring, 1, true)(1, 1), 0.0f);

    FloatMap row = FloatMap::Square(5);
    row(1, 2) = 4;
    row(4, 2) = 8;
    Extender::Approximation(row, 5, 0, 2);
    EXPECT_FLOAT_EQ(row(0, 2), 4.0f);
    Extender::Approximation(row, 5, 2, 2);
    EXPECT_FLOAT_EQ(row(2, 2), 4.8f);
}

namespace {

// The same bits in every cell: a -0 for a +0 or another NaN would show.
bool SameBits(const FloatMap& a, const FloatMap& b) {
    if (a.XLength() != b.XLength() || a.ZLength() != b.ZLength()) return false;
    for (int x = 0; x < a.XLength(); ++x)
        for (int z = 0; z < a.ZLength(); ++z)
            if (std::bit_cast<uint32_t>(a(x, z)) != std::bit_cast<uint32_t>(b(x, z))) return false;
    return true;
}

// The average over each cell's window, the window's cells tested one by one: the filter the
// smoothing must match bit for bit.
FloatMap SmoothedCellByCell(const FloatMap& map, int r, bool ignoreZeros, const FloatMap* mask) {
    FloatMap result = map;
    if (mask)
        for (int x = 0; x < map.XLength(); ++x)
            for (int z = 0; z < map.ZLength(); ++z)
                if ((*mask)(x, z) != 0.0f) result(x, z) = (*mask)(x, z);
    for (int i = 0; i < map.XLength(); ++i) {
        for (int j = 0; j < map.ZLength(); ++j) {
            if ((ignoreZeros && map(i, j) == 0.0f) || (mask && (*mask)(i, j) != 0.0f)) continue;
            float sum = map(i, j);
            int count = 1;
            for (int k = i - r; k <= i + r; ++k)
                for (int l = j - r; l <= j + r; ++l)
                    if (map.Contains(k, l) && !(ignoreZeros && map(k, l) == 0.0f)) {
                        sum += map(k, l);
                        ++count;
                    }
            result(i, j) = sum / static_cast<float>(count);
        }
    }
    return result;
}

// One zero cell filled from the nearest non-zero cell along each axis, every step of each walk
// tested against the map and against mapSize: the filling the zero filling must match.
void ApproximatedStepByStep(FloatMap& map, int mapSize, int x, int z) {
    if (!map.Contains(x, z) || map(x, z) != 0.0f) return;
    float values[4], distances[4], sumOfDistances = 0.0f;
    int count = 0;
    for (const auto& [dx, dz] : {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}})
        for (int px = x + dx, pz = z + dz, d = 1;
             px >= 0 && pz >= 0 && px < mapSize && pz < mapSize && map.Contains(px, pz); px += dx, pz += dz, ++d)
            if (map(px, pz) != 0.0f) {
                values[count] = map(px, pz);
                distances[count++] = static_cast<float>(d);
                sumOfDistances += static_cast<float>(d);
                break;
            }
    float weights = 0.0f, weighted = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float weight = count == 1 ? 1.0f : (sumOfDistances - distances[i]) / distances[i];
        weights += weight;
        weighted += weight * values[i];
    }
    map(x, z) = count == 0 || weights == 0.0f ? 0.0f : std::clamp(weighted / weights, -99999.0f, 99999.0f);
}

}  // namespace

// Cell by cell in the order of the whole-map pass, so each filled cell feeds the next as it does
// there; mapSize below, at and above the map's side.
TEST(SlopeMapOperations, ZeroCellsAreFilledAsByTheStepByStepWalk) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> height(-50.0f, 400.0f);
    for (int mapIndex = 0; mapIndex < 30; ++mapIndex) {
        const int side = 1 + mapIndex * 2;
        FloatMap start(side, side + mapIndex % 3);
        for (int x = 0; x < start.XLength(); ++x)
            for (int z = 0; z < start.ZLength(); ++z)
                if (random() % (2 + mapIndex % 20) == 0) start(x, z) = height(random);
        for (const int mapSize : {side - 3, side, side + 2}) {
            FloatMap filled = start, expected = start;
            for (int x = -1; x <= start.XLength(); ++x)
                for (int z = -1; z <= start.ZLength(); ++z) {
                    Extender::Approximation(filled, mapSize, x, z);
                    ApproximatedStepByStep(expected, mapSize, x, z);
                }
            ASSERT_TRUE(SameBits(filled, expected)) << side << " " << mapSize;
        }
    }
}

// The whole filling, line passes and then the whole-map pass, cell by cell with the step-by-step
// walk: maps from nearly empty to nearly full, square and not, wider than a word of cells.
TEST(SlopeMapOperations, ZeroFillingIsTheStepByStepWalkInTheSameOrder) {
    std::mt19937 random(13);
    std::uniform_real_distribution<float> height(-50.0f, 400.0f);
    for (int mapIndex = 0; mapIndex < 24; ++mapIndex) {
        const int side = 1 + mapIndex * 7;
        FloatMap start(side, side + (mapIndex % 3 == 0 ? 0 : mapIndex % 3 * 11 - 15));
        const unsigned sparseness = std::array{2u, 9u, 60u, 600u}[static_cast<size_t>(mapIndex % 4)];
        for (int x = 0; x < start.XLength(); ++x)
            for (int z = 0; z < start.ZLength(); ++z)
                if (random() % sparseness == 0) start(x, z) = random() % 5 == 0 ? -0.0f : height(random);
        FloatMap filled = start, expected = start;
        Extender::FillZeroPointsWithNearbyApproximateValues(filled);
        const int n = start.XLength();
        for (int t = 0; t < Extender::GetAllIterations(n / 4); ++t) {
            const Extender::LoopValues lines = Extender::GetLoopValues(t, n);
            for (int x : lines.x)
                for (int z : lines.z) ApproximatedStepByStep(expected, n, x, z);
        }
        for (int x = 0; x < n; ++x)
            for (int z = 0; z < n; ++z) ApproximatedStepByStep(expected, n, x, z);
        ASSERT_TRUE(SameBits(filled, expected)) << side << " x " << start.ZLength();
    }
}

TEST(SlopeMapOperations, SmoothingIsTheCellByCellAverageBitForBit) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> height(-300.0f, 900.0f);
    for (int mapIndex = 0; mapIndex < 24; ++mapIndex) {
        const int side = 1 + mapIndex * 3;
        FloatMap map = FloatMap::Square(side), mask = FloatMap::Square(side);
        for (int x = 0; x < side; ++x)
            for (int z = 0; z < side; ++z) {
                if (random() % 3 != 0)
                    map(x, z) = height(random);
                else if (random() % 4 == 0)
                    map(x, z) = -0.0f;
                if (random() % 4 == 0) mask(x, z) = height(random);
            }
        for (const int r : {0, 1, 2, 3})
            for (const bool ignoreZeros : {false, true})
                for (const FloatMap* m : std::array<const FloatMap*, 2>{nullptr, &mask})
                    ASSERT_TRUE(SameBits(Extender::ApplySmoothAverageFilterToMap(map, r, ignoreZeros, m),
                                         SmoothedCellByCell(map, r, ignoreZeros, m)))
                        << side << " " << r << " " << ignoreZeros << " " << (m != nullptr);
    }
}

TEST(SlopeMapOperations, ZeroFillingVisitsLinesFromTheCentreOutward) {
    EXPECT_EQ(Extender::ReverseFromCentreByTurnsSort({0, 1, 2, 3, 4, 5}), (std::vector<int>{3, 2, 4, 1, 5, 0}));
    EXPECT_EQ(Extender::ReverseFromCentreByTurnsSort({0, 1, 2, 3, 4}), (std::vector<int>{2, 1, 3, 0, 4}));
    for (const auto& [size, passes] : {std::pair{64, 30}, std::pair{32, 14}, std::pair{96, 30}, std::pair{128, 62}})
        EXPECT_EQ(Extender::GetAllIterations(size / 4), passes) << size;
    const auto first = Extender::GetLoopValues(0, 64);
    EXPECT_EQ(first.x, std::vector<int>{32});
    EXPECT_EQ(first.z.size(), 64u);
    EXPECT_EQ(first.z.front(), 32);
    EXPECT_EQ(Extender::GetLoopValues(1, 64).z, std::vector<int>{32});
    EXPECT_EQ(Extender::GetLoopValues(3, 64).x, std::vector<int>{48});
    EXPECT_EQ(Extender::GetLoopValues(4, 64).z, std::vector<int>{16});
}

TEST(SlopeMapOperations, PolygonPointsAreTheWholePointsInside) {
    const std::vector<glm::vec2> square{{-1.5f, -1.5f}, {1.5f, -1.5f}, {1.5f, 1.5f}, {-1.5f, 1.5f}};
    EXPECT_EQ(Extender::FindAllIntegerPointsInsideAPolygonALLWITHMINUSES(square).size(), 9u);
    size_t onTheMap = 0;
    for (const Extender::PolygonRowSpan& span : Extender::FindIntegerSpansInsideAPolygon(square, 8))
        onTheMap += static_cast<size_t>(span.to - span.from + 1);
    EXPECT_EQ(onTheMap, 4u);  // clamped to [0, 7]
    EXPECT_FALSE(Extender::IsPointInPolygonModified({1.49f, 0}, square, -1.5, 1.5, -1.5, 1.5));
    EXPECT_TRUE(Extender::IsPointInPolygon({1.49f, 0}, square, -1.5, 1.5, -1.5, 1.5));
}

// The whole points of a polygon, found a row at a time, are those IsPointInPolygon finds point by
// point, in the same order, for jagged polygons whose edges pass through whole points and rows.
TEST(SlopeMapOperations, PolygonPointsAreThoseThePointTestFinds) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> corner(-40, 40);
    for (int polygonIndex = 0; polygonIndex < 200; ++polygonIndex) {
        std::vector<glm::vec2> polygon;
        const int corners = 3 + polygonIndex % 9;
        for (int i = 0; i < corners; ++i) {
            // Half of them on whole points, so that edges run along rows and through points.
            const float jitter = polygonIndex % 2 == 0 ? 0 : static_cast<float>(corner(random)) / 37.0f;
            polygon.emplace_back(static_cast<float>(corner(random)) + jitter, static_cast<float>(corner(random)));
        }
        const std::array<double, 4> box = Extender::IsPointInPolygonGetMinMaxes(polygon);
        std::vector<std::array<int, 2>> expected;
        for (int x = static_cast<int>(box[0]) - 1; x <= static_cast<int>(box[1]) + 1; ++x)
            for (int z = static_cast<int>(box[2]) - 1; z <= static_cast<int>(box[3]) + 1; ++z)
                if (Extender::IsPointInPolygon({static_cast<float>(x), static_cast<float>(z)}, polygon, box[0], box[1],
                                               box[2], box[3]))
                    expected.push_back({x, z});
        ASSERT_EQ(Extender::FindAllIntegerPointsInsideAPolygonALLWITHMINUSES(polygon), expected) << polygonIndex;
    }
}

// The runs of whole points a ray covers on the map are, point for point, the whole points inside it
// that lie on the map: thin and wide rays turned every way, across the map's edges, some with
// corners on whole points.
TEST(SlopeMapOperations, PolygonSpansHoldTheWholePointsInsideOnTheMap) {
    std::mt19937 random(13);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int rayIndex = 0; rayIndex < 400; ++rayIndex) {
        const int mapSize = std::array{1, 9, 32, 65}[static_cast<size_t>(rayIndex % 4)];
        const auto anywhere = [&] {
            return glm::vec2((unit(random) * 1.5f - 0.25f) * static_cast<float>(mapSize),
                             (unit(random) * 1.5f - 0.25f) * static_cast<float>(mapSize));
        };
        const glm::vec2 start = anywhere(), end = anywhere();
        const float halfWidth = rayIndex % 3 == 0 ? 0.5f : 4.0f * unit(random);
        const glm::vec2 d = start - end;
        if (!(glm::length(d) > 0.0f)) continue;
        const glm::vec2 w = halfWidth * glm::vec2(d.y, -d.x) / glm::length(d);
        std::vector<glm::vec2> ray{end + w, end - w, start - w, start + w};
        if (rayIndex % 5 == 0)
            for (glm::vec2& corner : ray) corner = glm::round(corner);
        std::vector<std::array<int, 2>> expected;
        for (const auto& [px, pz] : Extender::FindAllIntegerPointsInsideAPolygonALLWITHMINUSES(ray))
            if (px >= 0 && px < mapSize && pz >= 0 && pz < mapSize) expected.push_back({pz, px});
        std::sort(expected.begin(), expected.end());
        std::vector<std::array<int, 2>> found;
        for (const Extender::PolygonRowSpan& span : Extender::FindIntegerSpansInsideAPolygon(ray, mapSize)) {
            ASSERT_LE(span.from, span.to) << rayIndex;
            for (int px = span.from; px <= span.to; ++px) found.push_back({span.z, px});
        }
        ASSERT_EQ(found, expected) << rayIndex;
    }
}

// The grid points of a slope section are the whole points inside it where the cell lookup finds a
// cell, in the same order: sections of a slope's size, turned every way, on maps of several sizes,
// inside, across and outside the map's edges, some with corners on grid lines.
TEST(SlopeMapOperations, GridPointsAreTheWholePointsThatHaveACell) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int sectionIndex = 0; sectionIndex < 400; ++sectionIndex) {
        const int mapSize = std::array{2, 9, 32, 65}[static_cast<size_t>(sectionIndex % 4)];
        const float reach = 20.0f * static_cast<float>(mapSize);  // past the map's edges on every side
        const glm::vec2 start((unit(random) - 0.5f) * 2.0f * reach, (unit(random) - 0.5f) * 2.0f * reach);
        const float angle = 6.2831853f * unit(random), width = 10.0f + 150.0f * unit(random);
        const float length = 1.0f + 140.0f * unit(random);
        const glm::vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
        std::vector<glm::vec2> quad{start, start + width * across, start + width * across + length * along,
                                    start + length * along};
        if (sectionIndex % 5 == 0)
            for (glm::vec2& corner : quad) corner = 32.0f * glm::round(corner / 32.0f) - 16.0f;
        const float offset = TMG::GetMapOffsetAbs(mapSize).x;
        std::vector<std::array<int, 2>> expected;
        for (const auto& [px, pz] : Extender::FindAllIntegerPointsInsideAPolygonALLWITHMINUSES(quad))
            if (TMG::GetMapIndexWithCheck(offset + static_cast<float>(px), mapSize) != INT_MIN &&
                TMG::GetMapIndexWithCheck(offset + static_cast<float>(pz), mapSize) != INT_MIN)
                expected.push_back({px, pz});
        ASSERT_EQ(Extender::FindAllGridPointsInsideAPolygon(quad, mapSize), expected) << sectionIndex;
    }
}
