/*
 * Checks how a hill's profile becomes a measuring line and how distances along it turn into points
 * and back. Most tests share one constant line whose vertices lie at 0, 10, 15 and 20 m along it,
 * so expected values can be worked out by hand. A distance first finds its segment, and the point
 * is then interpolated there; a point first finds the vertex before it, and the distance is added
 * from there. Values off either end, lines too short to have a segment and the NaN marker are
 * covered as well.
 */
#include "competition/scoring/measurement_functions.h"

#include <gtest/gtest.h>

namespace {

// Flat 10 m from the edge, then 3-4-5 segments down the slope.
const std::vector<glm::vec3> Line = {{0, 0, 0}, {10, 0, 0}, {13, -4, 0}, {16, -8, 0}};

TEST(MeasurementFunctions, LineFromOutlineStartsAtTheEdgeAndDropsTheBounds) {
    std::vector<glm::vec2> outline = {{-5, 1},  {-1, 0.5f}, {2, 0},    {10, -2}, {20, -8},
                                      {30, -9}, {30, -50},  {-5, -50}, {-5, 0},  {-5, 1}};
    auto line = MeasurementFunctions::MeasurementLineFromOutline(outline, 0);
    // a = 1 (the last point before x 0); count = 10 - 1 - 4 = 5.
    ASSERT_EQ(line.size(), 5u);
    // The edge itself replaces the last outline point before it, and the last four outline points
    // are dropped as the closing bounds.
    EXPECT_EQ(line[0], glm::vec3(0, 0, 0));
    EXPECT_EQ(line[1], glm::vec3(2, 0, 0));
    EXPECT_EQ(line[4], glm::vec3(30, -9, 0));
    // Four points leave nothing once the bounds are taken off; the answer is an empty line, not a
    // negative count.
    EXPECT_TRUE(MeasurementFunctions::MeasurementLineFromOutline({{0, 0}, {1, 0}, {1, -1}, {0, -1}}, 0).empty());
}

TEST(MeasurementFunctions, IndexOfDistance) {
    struct Case {
        float distance;
        int index;
    };
    // A vertex belongs to the segment it starts, so 10 gives 1 and 9.99 still gives 0. The exact
    // end gives the last vertex, 3. The two failures differ: -1 before the line, -9 beyond it.
    const Case cases[] = {{-1, -1}, {0, 0}, {9.99f, 0}, {10, 1}, {14.9f, 1}, {15, 2}, {20, 3}, {20.01f, -9}};
    for (const Case& c : cases)
        EXPECT_EQ(MeasurementFunctions::FindIndexOfDistance(c.distance, Line), c.index) << c.distance;
    EXPECT_EQ(MeasurementFunctions::FindIndexOfDistance(MeasurementFunctions::NaN, Line), -1);
    EXPECT_FLOAT_EQ(MeasurementFunctions::GetLineTotalDistance(Line), 20);
}

TEST(MeasurementFunctions, VerticesBetweenTwoDistancesOrTwoPoints) {
    using V = std::vector<glm::vec2>;
    // The flag picks the earlier (true) or later (false) vertex around the distance. At the very
    // end the later one stays at 3, since there is no vertex 4.
    EXPECT_EQ(MeasurementFunctions::GetLineIndexAtPoint(12, true, Line), 1);
    EXPECT_EQ(MeasurementFunctions::GetLineIndexAtPoint(12, false, Line), 2);
    EXPECT_EQ(MeasurementFunctions::GetLineIndexAtPoint(20, false, Line), 3);
    // 9.8 m lies in segment 0, so its later vertex 1 starts; 15.2 m lies in segment 2.
    EXPECT_EQ(MeasurementFunctions::GetAllPointsBetween(9.8f, 15.2f, Line), (V{{10, 0}, {13, -4}}));
    // Both distances lie in the segment from 10 to 15 m, so no vertex lies between them.
    EXPECT_EQ(MeasurementFunctions::GetAllPointsBetween(11.0f, 12.0f, Line), V{});
    // Vertices after x 9.8 up to x 13 inclusive.
    EXPECT_EQ(MeasurementFunctions::GetAllPointsBetween(glm::vec3(9.8f, 0, 0), glm::vec3(13, -4, 0), Line),
              (V{{10, 0}, {13, -4}}));
    EXPECT_EQ(MeasurementFunctions::GetAllPointsBetween(glm::vec3(1, 0, 0), glm::vec3(2, 0, 0), Line), V{});
}

TEST(MeasurementFunctions, IntersectionIsNothingRatherThanTheOrigin) {
    // Straight above x 11.5 lies the middle of the first sloping segment.
    const std::optional<glm::vec2> onSlope = MeasurementFunctions::lineLineIntersection(Line, {11.5f, 5, 0});
    ASSERT_TRUE(onSlope.has_value());
    // The slope falls 4 for every 3 in x, so 1.5 past the vertex at x 10 the height is -2. The
    // query's own height of 5 plays no part; only its x places the vertical.
    EXPECT_NEAR(onSlope->x, 11.5f, 1e-5f);
    EXPECT_NEAR(onSlope->y, -2, 1e-5f);
    // Beyond the last vertex the last segment's line is met; a line without a segment gives nothing.
    const std::optional<glm::vec2> beyond = MeasurementFunctions::lineLineIntersection(Line, {17, 0, 0});
    ASSERT_TRUE(beyond.has_value());
    EXPECT_NEAR(beyond->y, -8 - 4 / 3.0f, 1e-5f);
    EXPECT_FALSE(MeasurementFunctions::lineLineIntersection({}, {1, 0, 0}).has_value());
    EXPECT_FALSE(MeasurementFunctions::lineLineIntersection({{1, 1, 0}}, {1, 0, 0}).has_value());
    // Two points define each line here. Both run in the direction (1, 1), so they are parallel and
    // never meet.
    EXPECT_FALSE(MeasurementFunctions::lineLineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}).has_value());
    const std::optional<glm::vec2> cross = MeasurementFunctions::lineLineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
    ASSERT_TRUE(cross.has_value());
    EXPECT_EQ(*cross, glm::vec2(1, 1));
}

TEST(MeasurementFunctions, LandingDistanceIsTruncatedToTheCentimetre) {
    struct Case {
        glm::vec3 point;
        float expected;
    };
    const Case cases[] = {
        {{5, 0, 0}, 5},
        {{10.5f, 0, 0}, 10.5f},
        // Not projected onto the line: the straight distance from the vertex before the point,
        // 10 + |(1.5, -1)| = 11.8028, truncated; above a vertex, its distance plus the height.
        {{11.5f, -1, 0}, 11.80f},
        {{13, -3, 0}, 16},
        // Before the edge: measured from vertex 0 all the same.
        {{-2, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        // Passing NaN as the distance makes GetPointData measure the given point; with a real
        // distance it goes the other way and returns the point.
        PointData pd = MeasurementFunctions::GetPointData(Line, MeasurementFunctions::NaN, c.point);
        EXPECT_NEAR(pd.distance, c.expected, 1e-4) << c.point.x;
    }
    // Far along a long flat line.
    std::vector<glm::vec3> longLine = {{0, 0, 0}, {200, 0, 0}};
    // Truncated, not rounded: rounding 120.999 would give 121.00.
    EXPECT_FLOAT_EQ(MeasurementFunctions::GetPointData(longLine, MeasurementFunctions::NaN, {120.999f, 0, 0}).distance,
                    120.99f);
}

TEST(MeasurementFunctions, DistanceToPointOnAndOffTheLine) {
    // 15 m falls exactly on vertex 2, so the vertex itself is returned.
    PointData inner = MeasurementFunctions::GetPointData(Line, 15, {});
    EXPECT_EQ(inner.index, 2);
    EXPECT_TRUE(inner.onLine);
    EXPECT_EQ(inner.point, glm::vec3(13, -4, 0));

    // Half of the 5 m segment from vertex 1: (10, 0) + 0.5 x (3, -4) = (11.5, -2).
    PointData mid = MeasurementFunctions::GetPointData(Line, 12.5f, {});
    EXPECT_TRUE(mid.onLine);
    EXPECT_NEAR(mid.point.x, 11.5f, 1e-5);
    EXPECT_NEAR(mid.point.y, -2.0f, 1e-5);

    // The end of the line still counts as on the line, though no segment starts there.
    PointData end = MeasurementFunctions::GetPointData(Line, 20, {});
    EXPECT_EQ(end.index, 3);
    EXPECT_TRUE(end.onLine);
    EXPECT_EQ(end.point, glm::vec3(16, -8, 0));

    // The last segment is extended by the 5 m left over, in its direction (0.6, -0.8): (16, -8) +
    // (3, -4) = (19, -12).
    PointData beyond = MeasurementFunctions::GetPointData(Line, 25, {});
    EXPECT_FALSE(beyond.onLine);
    EXPECT_NEAR(beyond.point.x, 19, 1e-4);
    EXPECT_NEAR(beyond.point.y, -12, 1e-4);

    // Before the edge the first segment is extended backwards, and the point is flagged as off the
    // line.
    PointData before = MeasurementFunctions::GetPointData(Line, -3, {});
    EXPECT_FALSE(before.onLine);
    EXPECT_NEAR(before.point.x, -3, 1e-5);

    // One vertex gives no direction to measure in, so the distance comes back as 0 instead of the
    // 5 asked for.
    PointData tooShort = MeasurementFunctions::GetPointData({{0, 0, 0}}, 5, {});
    EXPECT_EQ(tooShort.distance, 0);
    EXPECT_FALSE(tooShort.onLine);
}

TEST(MeasurementFunctions, ClosestPointAndIndexOfPoint) {
    // x 11 lies between vertices 1 and 2, and the flag chooses the earlier one when true. Points
    // off either end give the first or last vertex.
    EXPECT_EQ(MeasurementFunctions::FindIndexOfPoint({11, 0, 0}, Line, false), 2);
    EXPECT_EQ(MeasurementFunctions::FindIndexOfPoint({11, 0, 0}, Line, true), 1);
    EXPECT_EQ(MeasurementFunctions::FindIndexOfPoint({-1, 0, 0}, Line, true), 0);
    EXPECT_EQ(MeasurementFunctions::FindIndexOfPoint({99, 0, 0}, Line, false), 3);
    EXPECT_EQ(MeasurementFunctions::FindClosestPoint(Line, {12.6f, -3, 0}, MeasurementFunctions::NaN),
              glm::vec3(13, -4, 0));
    // The nearest vertex (13, -4) is about 1.08 away. With NaN as the limit it is accepted; a
    // limit of 0.5 excludes it, and infinity marks that nothing was found.
    EXPECT_TRUE(std::isinf(MeasurementFunctions::FindClosestPoint(Line, {12.6f, -3, 0}, 0.5f).x));
}

}  // namespace
