/*
 * Exercises two ways of thinning a polyline: one that works to a point budget together with a
 * tolerance, and one that works to a tolerance alone. The inputs are sampled Bezier curves of 300
 * points and short hand-made lines whose distances from the chord are easy to check. A collider
 * helper is tested in between, because it turns a number of parts and a per-part count into the
 * budget.
 */
#include "hill/geometry/bezier_interpolation.h"
#include "hill/build/create_collider_helper.h"
#include "hill/geometry/bezier_calculations.h"
#include "hill/geometry/bezier_reduction.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <vector>

namespace {

std::vector<glm::vec2> Straight300() {
    // All four control points lie on y = -x / 2, so each sample does too, apart from rounding.
    return BezierCalculations::GenerateBezier({{0, 0}, {10, -5}, {90, -45}, {80, -40}});
}

std::vector<glm::vec2> Curved300() {
    // The x values of start, handles and end are 0, 40, 80 and 120, evenly spaced, so x grows
    // steadily along the curve. The order check on the reduced line relies on that.
    return BezierCalculations::GenerateBezier({{0, 0}, {40, -5}, {120, -60}, {80, -55}});
}

TEST(DouglasPeuckerInterpolation, StraightLineKeepsOnlyItsEnds) {
    const std::vector<glm::vec2> line = Straight300();
    // About 100.6 / 300 / 150 = 0.0022, small against the line but enough to absorb float rounding
    // in the samples.
    const float tolerance = glm::length(line.back() - line.front()) / 300.0f / 150.0f;
    for (int max : {3, 4, 50, 300}) {
        const std::vector<glm::vec2> reduced = DouglasPeuckerInterpolation::Interpolate(line, max, tolerance);
        ASSERT_EQ(reduced.size(), 2u) << max;
        EXPECT_EQ(reduced.front(), line.front());
        EXPECT_EQ(reduced.back(), line.back());
    }
    // A budget above the point count skips the reduction, even for a straight line; a budget equal
    // to the count, 300 in the loop, still reduces.
    EXPECT_EQ(DouglasPeuckerInterpolation::Interpolate(line, 301, tolerance).size(), 300u);
}

TEST(DouglasPeuckerInterpolation, BudgetsBelowTheMinimumOrAboveTheCountReturnTheLine) {
    std::vector<glm::vec2> line(99);
    for (size_t i = 0; i < line.size(); ++i) line[i] = {float(i), std::sin(float(i))};
    EXPECT_EQ(DouglasPeuckerInterpolation::Interpolate(line, 100, 0), line);
    EXPECT_EQ(DouglasPeuckerInterpolation::Interpolate(line, 2, 0), line);
}

TEST(DouglasPeuckerInterpolation, CurveIsCutToTheBudgetInOrderWithItsEnds) {
    const std::vector<glm::vec2> line = Curved300();
    for (int max : {3, 15, 30, 100}) {
        // With a tolerance of 0 the budget is what stops the splitting, and both ends count
        // towards it.
        const std::vector<glm::vec2> reduced = DouglasPeuckerInterpolation::Interpolate(line, max, 0);
        ASSERT_EQ(static_cast<int>(reduced.size()), max);
        EXPECT_EQ(reduced.front(), line.front());
        EXPECT_EQ(reduced.back(), line.back());
        for (size_t i = 1; i < reduced.size(); ++i) EXPECT_GT(reduced[i].x, reduced[i - 1].x);
    }
}

TEST(DouglasPeuckerInterpolation, EqualDistancesSplitAtTheLowerIndexFirst) {
    // Points 1 and 3 lie equally far from the chord; a budget of 3 keeps only one of them.
    const std::vector<glm::vec2> line = {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}};
    const std::vector<glm::vec2> reduced = DouglasPeuckerInterpolation::Interpolate(line, 3, 0);
    ASSERT_EQ(reduced.size(), 3u);
    EXPECT_EQ(reduced[1], glm::vec2(1, 1));
}

TEST(DouglasPeuckerInterpolation, GapsCutTheLineAndStayInTheOutput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<glm::vec2> line = {{0, 0}, {1, 2}, {2, 0}, {nan, nan}, {5, 0}, {6, 0}, {7, 0}};
    // The budget of 6 is below the 7 input points, so the reduction runs. The left part keeps its
    // peak, the gap takes one place, and the right part loses (6, 0): 3 + 1 + 2 = 6.
    const std::vector<glm::vec2> reduced = DouglasPeuckerInterpolation::Interpolate(line, 6, 0.1);
    ASSERT_EQ(reduced.size(), 6u);
    EXPECT_EQ(reduced[0], glm::vec2(0, 0));
    EXPECT_EQ(reduced[1], glm::vec2(1, 2));
    EXPECT_EQ(reduced[2], glm::vec2(2, 0));
    // NaN compares unequal to itself, so the gap can't be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(reduced[3].x));
    EXPECT_EQ(reduced[4], glm::vec2(5, 0));
    EXPECT_EQ(reduced[5], glm::vec2(7, 0));
}

TEST(CreateColliderHelper, BudgetGrowsWithThePartsOnlyForTheHillToPlay) {
    const std::vector<glm::vec2> line = Curved300();
    // Three parts of 15 points give a budget of 45; without the flag the part count is ignored and
    // 15 remain.
    EXPECT_EQ(CreateColliderHelper::BLReduction(line, true, 3, 15).size(), 45u);
    EXPECT_EQ(CreateColliderHelper::BLReduction(line, false, 3, 15).size(), 15u);
    EXPECT_EQ(CreateColliderHelper::BLReduction(line, true, 1, 20).size(), 20u);
    EXPECT_TRUE(CreateColliderHelper::BLReduction({}, true, 1, 20).empty());
}

TEST(BezierReduction, KeepsPointsBeyondTheToleranceOnly) {
    const std::vector<glm::vec2> line = {{0, 0}, {1, 0.01f}, {2, 3}, {3, 0.02f}, {4, 0}};
    const std::vector<glm::vec2> kept = BezierReduction::DouglasPeuckerReduction(line, 1);
    // The point at height 3 splits the line. The small ones are then measured against the new
    // slanted chords, at about 0.83 and 0.82, still under the tolerance of 1.
    EXPECT_EQ(kept, (std::vector<glm::vec2>{{0, 0}, {2, 3}, {4, 0}}));
    EXPECT_EQ(BezierReduction::DouglasPeuckerReduction(line, 10).size(), 2u);
    const std::vector<glm::vec2> two = {{0, 0}, {1, 1}};
    EXPECT_EQ(BezierReduction::DouglasPeuckerReduction(two, 0), two);
}

TEST(BezierReduction, ClosedLineIsMeasuredAgainstItsLastDistinctPoint) {
    const std::vector<glm::vec2> loop = {{0, 0}, {2, 2}, {4, 0}, {2, -0.01f}, {0, 0}};
    // First and last point coincide and span no chord, so the baseline runs from (0, 0) to (2,
    // -0.01). That baseline end is itself dropped, while the closing point is kept.
    const std::vector<glm::vec2> kept = BezierReduction::DouglasPeuckerReduction(loop, 0.5);
    EXPECT_EQ(kept, (std::vector<glm::vec2>{{0, 0}, {2, 2}, {4, 0}, {0, 0}}));
}

}  // namespace
