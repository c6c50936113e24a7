/*
 * Pins down the distances at which HillBuilder puts landing lines and markers by comparing its
 * lists of metres with hand-written ones. The calls take plain numbers for K, HS, range and
 * spacing, so no hill or engine is set up.
 */
#include "hill/build/hill_builder.h"

#include <gtest/gtest.h>

namespace {

using Distances = HillBuilder::Distances;

TEST(HillBuilder, LinesBeforeKByDensity) {
    struct Case {
        int k;
        int hs;
        int density;
        Distances lines;
    };
    // The lines stop short of K: K 120 at density 1 steps by 15 to 105 and leaves out 120. At
    // density 0 the step follows K, with 50 for K 120, 25 for K 98 and 5 for K 30. K 4 lies below
    // a step of 5 and gets a single line at 0.
    const Case cases[] = {
        {120, 140, 0, {50, 100}},
        {30, 34, 0, {5, 10, 15, 20, 25}},
        {98, 110, 0, {25, 50, 75}},
        {10, 12, 0, {5}},
        {4, 5, 0, {0}},
        {120, 140, 1, {15, 30, 45, 60, 75, 90, 105}},
        {200, 240, 2, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190}},
    };
    for (const Case& c : cases) {
        const std::vector<Distances> lists = HillBuilder::CalculateLines(c.k, c.hs, c.density);
        ASSERT_EQ(lists.size(), 1u) << c.k;
        EXPECT_EQ(lists[0], c.lines) << c.k << " density " << c.density;
    }
    EXPECT_TRUE(HillBuilder::CalculateLines(120, 140, 6).empty());
}

TEST(HillBuilder, EveryMetreInFourGroups) {
    // K 60 and HS 70 bound the groups without being in them: 59 is followed by 61, and 69 by 71.
    const std::vector<Distances> lists = HillBuilder::CalculateLines(60, 70, 5);
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0].front(), 20);
    EXPECT_EQ(lists[0].back(), 59);
    EXPECT_EQ(lists[1], (Distances{61, 62, 63, 64}));
    EXPECT_EQ(lists[2], (Distances{65, 66, 67, 68, 69}));
    EXPECT_EQ(lists[3], (Distances{71, 72, 73, 74, 75, 76, 77, 78, 79, 80}));
    EXPECT_EQ(HillBuilder::CalculateLinesEach1m(8, 9)[0].front(), 1);
    EXPECT_EQ(HillBuilder::CalculateLinesEach1m(30, 34)[0].front(), 10);
}

TEST(HillBuilder, StepsAboveTheMinimum) {
    EXPECT_EQ(HillBuilder::GetStep(100), 100);
    EXPECT_EQ(HillBuilder::GetStep(4), 5);
    // 10 gives 15 while 100 stays 100, so the result is not simply the next multiple of 5.
    EXPECT_EQ(HillBuilder::GetStep(10), 15);
    EXPECT_EQ(HillBuilder::GetStep(49), 50);
}

TEST(HillBuilder, MarkersGroupedAroundKAndHS) {
    // The range ends 100 and 150 are kept, K and HS are left out, and 130, halfway between them,
    // opens the third group.
    const std::vector<Distances> lists = HillBuilder::CalculateIndicators(120, 140, 100, 150, 5);
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0], (Distances{100, 105, 110, 115}));
    EXPECT_EQ(lists[1], (Distances{125}));
    EXPECT_EQ(lists[2], (Distances{130, 135}));
    EXPECT_EQ(lists[3], (Distances{145, 150}));
    // A spacing below 2 means every metre.
    EXPECT_EQ(HillBuilder::CalculateIndicators(10, 12, 8, 13, 0)[0], (Distances{8, 9}));
}

}  // namespace
