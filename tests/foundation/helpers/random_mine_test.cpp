/*
 * Pins the seeded generator to fixed draws, then checks the helpers that draw from shared sources.
 * Two generators built from one seed run side by side, so a method's result or its number of draws
 * shows up as a difference in the next sample. The process-wide source is shared state, so the
 * tests that compare its exact values call SeedRandom first.
 */
#include "foundation/helpers/random_mine.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/helpers/i_list_extensions.h"
#include "foundation/helpers/seeded_source.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(RandomMine, SeedZeroGivesTheKnownUniformDraws) {
    RandomMine r(0);
    EXPECT_DOUBLE_EQ(r.Sample(), 0.7262432699679598);
    EXPECT_DOUBLE_EQ(r.Sample(), 0.8173253595909687);
    EXPECT_DOUBLE_EQ(r.Sample(), 0.7680226893946634);
}

TEST(RandomMine, SeedZeroRangeDrawsInSinglePrecision) {
    RandomMine r(0);
    EXPECT_FLOAT_EQ(r.RandomRange(0, 1), 0.72624326f);
    EXPECT_FLOAT_EQ(r.RandomRange(0, 1), 0.81732535f);
    EXPECT_FLOAT_EQ(r.RandomRange(0, 1), 0.76802272f);
    RandomMine first(0);
    // A fresh generator gives its first draw again: 10 + 0.7262432 * 10 = 17.262432.
    EXPECT_FLOAT_EQ(first.RandomRange(10, 20), 17.262432f);
}

TEST(CommonFunctions, ASeededProcessWideSourceDrawsAsTheSeedsGeneratorDoes) {
    CommonFunctions::SeedRandom(0);
    EXPECT_FLOAT_EQ(CommonFunctions::RandomRange(0, 1), 0.72624326f);
    EXPECT_FLOAT_EQ(CommonFunctions::RandomRange(0, 1), 0.81732535f);
    CommonFunctions::SeedRandom(0);
    EXPECT_FLOAT_EQ(CommonFunctions::RandomRange(10, 20), 17.262432f);
}

// A second seeded run in one process draws as the first did, whatever the first left behind.
TEST(CommonFunctions, TheGamesOwnSourcesStartAgainAfterEachSeeding) {
    SeededSource<std::mt19937> positions;
    SeededSource<RandomMine> looks;
    const auto Run = [&](int extraDraws) {
        CommonFunctions::SeedRandom(9);
        // Braced initialisers are evaluated left to right, so the two position draws come before
        // the look draw in each run.
        const std::vector<uint64_t> drawn{positions()(), positions()(), static_cast<uint64_t>(looks().IntBelow(1000))};
        // These draws are not recorded. They move the position source on by a different amount per
        // run, which the next seeding has to undo.
        for (int i = 0; i < extraDraws; ++i) positions()();
        return drawn;
    };
    const std::vector<uint64_t> first = Run(5);
    EXPECT_EQ(Run(0), first);
    EXPECT_EQ(Run(3), first);
}

// A seed and its negative give one sequence. INT_MIN has no positive counterpart in an int and
// shares the sequence of INT_MAX. Samples are compared exactly, without a tolerance.
TEST(RandomMine, SeedsThatShareASequence) {
    struct Case {
        int a, b;
    } cases[] = {{42, -42}, {INT_MIN, INT_MAX}, {7, 7}};
    for (const Case& c : cases) {
        RandomMine ra(c.a), rb(c.b);
        for (int i = 0; i < 200; ++i) ASSERT_EQ(ra.Sample(), rb.Sample()) << c.a << " draw " << i;
    }
    RandomMine ra(1), rb(2);
    EXPECT_NE(ra.Sample(), rb.Sample());
}

TEST(RandomMine, LargeSeedsWrapAndStayInRange) {
    for (int seed : {INT_MAX, INT_MAX - 1, 2000000000, -1999999999}) {
        RandomMine r(seed);
        for (int i = 0; i < 1000; ++i) {
            double u = r.Sample();
            ASSERT_GE(u, 0.0);
            ASSERT_LT(u, 1.0);
        }
    }
}

TEST(RandomMine, RangeBoundsInEitherOrderAndEqualBoundsStillDraw) {
    RandomMine r(5);
    for (int i = 0; i < 500; ++i) {
        float v = r.RandomRange(5, 1);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 5.0f);
    }
    RandomMine a(9), b(9);
    // Equal bounds still use up one draw, so b must sample once before the two generators agree
    // again.
    EXPECT_EQ(a.RandomRange(3, 3), 3.0f);
    b.Sample();
    EXPECT_EQ(a.Sample(), b.Sample());
}

TEST(RandomMine, PickOneOfFollowsTheDraw) {
    for (int count : {0, 1, 2}) {
        RandomMine r(11), check(11);
        for (int i = 0; i < 100; ++i) {
            int pick = r.PickOneOf(count);
            float u = check.RandomRange(0, 1);
            // Counts 0, 1 and 2 behave alike as an even choice between 0 and 1. A draw of 0.49
            // picks 0, a draw of 0.5 picks 1.
            ASSERT_EQ(pick, u < 0.5f ? 0 : 1);
        }
    }
    RandomMine r(3);
    for (int i = 0; i < 300; ++i) {
        int pick = r.PickOneOf(5);
        ASSERT_GE(pick, 0);
        ASSERT_LE(pick, 4);
    }
}

TEST(RandomMine, IntRangeIsAFloatDraw) {
    RandomMine a(0), b(0);
    EXPECT_EQ(a.Range(10, 20), b.RandomRange(10.0f, 20.0f));
}

TEST(CommonFunctionsRandom, SkewedDrawsStayBetweenTheValues) {
    int nearOften = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        float v = CommonFunctions::RandomRangeExpSquare(0, 10);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 10.0f);
        if (v < 1) ++nearOften;
        float q = CommonFunctions::RandomRangeExpQuad(10, 0);
        ASSERT_GE(q, 0.0f);
        ASSERT_LE(q, 10.0f);
    }
    // 0.464 is the cube root of 0.1, the share below 1 when a uniform draw is cubed and scaled to
    // 10. An even spread would give 0.1.
    EXPECT_NEAR(nearOften / static_cast<double>(draws), 0.464, 0.03);
}

TEST(IListExtensions, ShuffleKeepsTheEntriesAndSmallListsDrawNothing) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtensions::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // A copy by value freezes the shared generator's state, so a draw made while shuffling one
    // entry would separate the two samples below.
    RandomMine copy = IListExtensions::Rng();
    std::vector<int> one{4};
    IListExtensions::Shuffle(one);
    EXPECT_EQ(IListExtensions::Rng().Sample(), copy.Sample());
}

TEST(IListExtensions, SwapIgnoresIndicesOutsideTheList) {
    std::vector<int> list{1, 2, 3};
    IListExtensions::Swap(list, 2, 2);
    // Index 3 equals the size and is already outside the list.
    IListExtensions::Swap(list, 0, 3);
    IListExtensions::Swap(list, -1, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    IListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}
