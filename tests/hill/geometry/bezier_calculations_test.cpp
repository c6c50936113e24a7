/*
 * Checks how a cubic Bezier curve is sampled, how curve data is judged valid or unset, and how the
 * collider object moves a curve by an offset before sampling it. One constant curve is shared by
 * the tests, so its points and their order fix many of the expected numbers. Samples are compared
 * with the single-point formula and with hand arithmetic, and the collider's member function with
 * its static counterpart.
 */
#include "hill/geometry/bezier_calculations.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/geometry/bezier_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stored as start, start handle, end, end handle, so the curve ends at the third entry, (40, -30),
// and not at the last one.
const std::vector<Vector2S> Curve = {{0, 0}, {10, -2}, {40, -30}, {30, -25}};

TEST(BezierCalculations, SampleCountsAndExactEnds) {
    struct Case {
        int quant;
        size_t expected;
    };
    // A quant of 0 selects 300 samples, while 1 and negative values are raised to 2 so that both
    // ends are present.
    const Case cases[] = {{0, 300}, {300, 300}, {5, 5}, {3, 3}, {2, 2}, {1, 2}, {-4, 2}};
    for (const Case& c : cases) {
        const std::vector<glm::vec2> points = BezierCalculations::GenerateBezier(Curve, c.quant);
        ASSERT_EQ(points.size(), c.expected) << "quant " << c.quant;
        EXPECT_EQ(points.front(), glm::vec2(0, 0));
        EXPECT_EQ(points.back(), glm::vec2(40, -30));
    }
}

TEST(BezierCalculations, FivePointsSitAtQuarterSteps) {
    const std::vector<glm::vec2> points = BezierCalculations::GenerateBezier(Curve, 5);
    for (int k = 1; k < 4; ++k) {
        const float t = 0.25f * static_cast<float>(k);
        // The formula takes both handles between the ends, so the third and fourth stored points
        // swap places here.
        const glm::vec3 b =
            BezierCalculations::CalculateBezierPoint(t, {0, 0, 0}, {10, -2, 0}, {30, -25, 0}, {40, -30, 0});
        EXPECT_FLOAT_EQ(points[k].x, b.x);
        EXPECT_FLOAT_EQ(points[k].y, b.y);
    }
    // The midpoint of a cubic is the weighted mean 1:3:3:1 of start, handles and end.
    EXPECT_FLOAT_EQ(points[2].x, (0 + 3 * 10 + 3 * 30 + 40) / 8.0f);
    EXPECT_FLOAT_EQ(points[2].y, (0 - 3 * 2 - 3 * 25 - 30) / 8.0f);
}

TEST(BezierCheck, ValidityAndZero) {
    struct Case {
        std::vector<Vector2S> bezier;
        bool zero;
        bool valid;
    };
    // The two checks are not opposites: three distinct points are neither zero nor valid.
    const std::vector<Case> cases = {
        {Curve, false, true},
        {{{1, 1}, {1, 1}, {1, 1}, {1, 1}}, true, false},
        // The end handle is not compared: start, start handle and end coinciding is unset.
        {{{1, 1}, {1, 1}, {1, 1}, {5, 5}}, true, false},
        {{{1, 1}, {1, 1}, {2, 1}, {1, 1}}, false, true},
        {{{0, 0}, {1, 0}, {2, 0}}, false, false},
        {{{0, 0}}, true, false},
        {{}, true, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(BezierCheck::IsZero(cases[i].bezier), cases[i].zero) << i;
        EXPECT_EQ(BezierCheck::IsValid(cases[i].bezier), cases[i].valid) << i;
    }
    EXPECT_TRUE(BezierCheck::IsValid(std::vector<float>(9, 0.0f)));
    EXPECT_FALSE(BezierCheck::IsValid(std::vector<float>(8, 0.0f)));
}

TEST(BezierCollider2D, ConvertMovesByTheOffsetInThePlaneOnly) {
    const auto moved = BezierCollider2D::ConvertBezier(Curve, {10, 5, 99});
    ASSERT_TRUE(moved.has_value());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((*moved)[i], Vector2S(Curve[i].x + 10, Curve[i].y + 5));
    }
    EXPECT_EQ(Curve[0], Vector2S(0, 0));
    EXPECT_FALSE(BezierCollider2D::ConvertBezier({{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {0, 0, 0}).has_value());
}

TEST(BezierCollider2D, StoresOnlyWhenAskedAndKeepsPointsOfAnUnsetSegment) {
    BezierCollider2D collider;
    const auto line = collider.GenerateBezier(Curve, {1, 2, 0}, false);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->size(), 300u);
    // Without the store flag the line is returned but the object stays unset.
    EXPECT_FALSE(collider.isValid);

    collider.GenerateBezier(Curve, {1, 2, 0}, true);
    EXPECT_TRUE(collider.isValid);
    // Stored points already include the offset: (40, -30) + (1, 2) = (41, -28).
    EXPECT_EQ(collider.secondPoint, Vector2S(41, -28));
    EXPECT_EQ(collider.handlerSecondPoint, Vector2S(31, -23));

    EXPECT_FALSE(collider.GenerateBezier({{3, 3}, {3, 3}, {3, 3}, {3, 3}}, {0, 0, 0}, true).has_value());
    // The refused call had the store flag set, yet the earlier points survive.
    EXPECT_EQ(collider.secondPoint, Vector2S(41, -28));

    const auto same = BezierCollider2D::GenerateBezierStatic(Curve, {1, 2, 0});
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(*same, *line);
}

}  // namespace
