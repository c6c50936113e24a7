/*
 * Checks triangulations of polygons, of point sets with constrained segments and of contours whose
 * points carry an attribute. Most tests add up the signed areas of the triangles and compare the
 * sum with the known area of the shape, which exposes gaps, overlaps and wrong orientation
 * together. Triangles hold indices into the result's own points; the given points come first in
 * their order and new crossings follow, which the tests rely on when they name a point by its
 * index.
 */
#include "engine/geometry/triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Half the cross product of two edges, positive when the corners run counter-clockwise. For (0,0),
// (2,0), (2,1) it is 0.5 * (2 * 1 - 2 * 0) = 1.
float SignedArea(const Triangulation& t, const std::array<int, 3>& tri) {
    const glm::vec2 a = t.points[tri[0]], b = t.points[tri[1]], c = t.points[tri[2]];
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Checks the orientation of each triangle as it adds them, so a clockwise one is reported itself
// and does not merely lower the sum. Without triangles the area is 0.
float TotalArea(const Triangulation& t) {
    float area = 0;
    for (const auto& tri : t.triangles) {
        EXPECT_GT(SignedArea(t, tri), 0) << "triangles are counter-clockwise";
        area += SignedArea(t, tri);
    }
    return area;
}

TEST(Triangulation, ConcavePolygonCoversItsAreaInEitherOrientation) {
    // An L shape of area 3.
    std::vector<glm::vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    Triangulation t = TriangulatePolygon(l);
    // A simple polygon of n corners splits into n - 2 triangles, here 6 - 2.
    EXPECT_EQ(t.triangles.size(), 4u);
    EXPECT_FLOAT_EQ(TotalArea(t), 3);
    EXPECT_EQ(t.points, l);
    // The same outline clockwise must still give counter-clockwise triangles, which TotalArea
    // checks.
    std::reverse(l.begin(), l.end());
    EXPECT_FLOAT_EQ(TotalArea(TriangulatePolygon(l)), 3);
}

// The square of 16 loses the hole of 4, which leaves 12. The hole runs clockwise, against the
// square, and its four corners join the square's four in the points.
TEST(Triangulation, HolesAreCutOut) {
    const std::vector<glm::vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<glm::vec2> hole = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};
    const Triangulation t = TriangulatePolygon(square, {hole});
    EXPECT_FLOAT_EQ(TotalArea(t), 12);
    EXPECT_EQ(t.points.size(), 8u);
}

TEST(Triangulation, NearlyCollinearProfilePointsStayDistinct) {
    // The kind of outline the in-run body gives: a profile, a 1 mm drop and a flat base.
    std::vector<glm::vec2> outline;
    // The profile falls to y = -8 at x = 20, so the next two points follow at steps of 1 mm on the
    // same vertical line. Merging close points or dropping those on a line would change the 24
    // points and 22 triangles expected below.
    for (int i = 0; i <= 20; ++i) outline.push_back({float(i), -0.02f * float(i * i)});
    outline.push_back({20, -8.001f});
    outline.push_back({20, -8.002f});
    outline.push_back({0, -8.002f});
    const Triangulation t = TriangulatePolygon(outline);
    EXPECT_EQ(t.points.size(), outline.size());
    EXPECT_EQ(t.triangles.size(), outline.size() - 2);
    for (const auto& tri : t.triangles) {
        for (int i : tri) {
            EXPECT_TRUE(std::isfinite(t.points[i].x));
            EXPECT_TRUE(std::isfinite(t.points[i].y));
        }
    }
}

TEST(Triangulation, ConstrainedCoversTheHullAndKeepsSegments) {
    // The last point lies just 0.1 below the top edge, inside the square, so the hull keeps its
    // area of 4 while a very flat triangle is needed.
    const std::vector<glm::vec2> points = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1.9f}};
    const Triangulation t = TriangulateConstrained(points, {{{0, 2}}});
    EXPECT_FLOAT_EQ(TotalArea(t), 4);
    bool hasDiagonal = false;
    for (const auto& tri : t.triangles) {
        // Neighbouring triangles run along a shared edge in opposite directions, so both are
        // accepted; the remainder closes the triangle from its last corner to its first.
        for (int i = 0; i < 3; ++i) {
            const int a = tri[i], b = tri[(i + 1) % 3];
            hasDiagonal |= (a == 0 && b == 2) || (a == 2 && b == 0);
        }
    }
    EXPECT_TRUE(hasDiagonal);
}

// The diagonals cross at (1,1), which is added as point 4 behind the four given ones. The area
// stays 4, as the new point only divides the square.
TEST(Triangulation, CrossingSegmentsMeetAtANewPoint) {
    const std::vector<glm::vec2> points = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const Triangulation t = TriangulateConstrained(points, {{{0, 2}}, {{1, 3}}});
    ASSERT_EQ(t.points.size(), 5u);
    EXPECT_FLOAT_EQ(t.points[4].x, 1);
    EXPECT_FLOAT_EQ(t.points[4].y, 1);
    EXPECT_FLOAT_EQ(TotalArea(t), 4);
}

TEST(Triangulation, OutlinesWithoutAreaGiveNoTriangles) {
    // Points on one line or on one spot span nothing; a hostile hill file can give such outlines.
    const std::vector<std::vector<glm::vec2>> flat = {
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{5, 5}, {5, 5}, {5, 5}}, {{0, 0}, {1, 0}, {2, 0}, {1, 0}}};
    // The outlines are a slanted line, one spot three times and a line that runs back on itself.
    // Each is also tried as its own hole and with a constraint, which for the single spot has no
    // length.
    for (const std::vector<glm::vec2>& outline : flat) {
        EXPECT_TRUE(TriangulatePolygon(outline).triangles.empty());
        EXPECT_TRUE(TriangulatePolygon(outline, {outline}).triangles.empty());
        EXPECT_TRUE(TriangulateConstrained(outline, {{0, 1}}).triangles.empty());
    }
}

}  // namespace

namespace {

// True when at least one triangle has the point as a corner; a point can be in the result's list
// without that.
bool Uses(const AttributedTriangulation& t, int index) {
    return std::any_of(t.triangles.begin(), t.triangles.end(),
                       [&](const std::array<int, 3>& tri) { return std::count(tri.begin(), tri.end(), index) > 0; });
}

}  // namespace

// The free points follow the four of the contour as 4 and 5. The one at (9,9) keeps its place and
// attribute, so indices do not shift, but no triangle uses it and the area stays that of the
// square, 16.
TEST(Triangulation, InsideAContourFreePointsCarryTheirAttributeAndNothingIsLeftOutside) {
    const std::vector<AttributedPoint> square = {{{0, 0}, 1}, {{4, 0}, 2}, {{4, 4}, 3}, {{0, 4}, 4}};
    const AttributedTriangulation t = TriangulateInsideContour(square, {{{1, 2}, 10}, {{9, 9}, 20}});
    ASSERT_EQ(t.points.size(), 6u);
    EXPECT_EQ(t.points[4].attribute, 10);
    EXPECT_EQ(t.points[5].attribute, 20);
    EXPECT_TRUE(Uses(t, 4));
    EXPECT_FALSE(Uses(t, 5)) << "a free point outside the contour makes no triangle";
    float area = 0;
    for (const auto& tri : t.triangles) {
        const glm::vec2 a = t.points[tri[0]].position, b = t.points[tri[1]].position, c = t.points[tri[2]].position;
        const float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        EXPECT_GT(signedArea, 0);
        area += signedArea;
    }
    EXPECT_FLOAT_EQ(area, 16);
}

TEST(Triangulation, ACrossingOfTheContourTakesTheAttributeAlongItsEdge) {
    // A bow tie: the edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1).
    const std::vector<AttributedPoint> bowTie = {{{0, 0}, 0}, {{2, 2}, 2}, {{2, 0}, 6}, {{0, 2}, 4}};
    const AttributedTriangulation t = TriangulateInsideContour(bowTie, {});
    ASSERT_EQ(t.points.size(), 5u);
    EXPECT_EQ(t.points[4].position, glm::vec2(1, 1));
    // The crossing is halfway along the edge with attributes 0 and 2, so it gets 0 + 0.5 * 2 = 1.
    // The other edge, from 6 to 4, would give 5: the earlier edge of the contour decides.
    EXPECT_NEAR(t.points[4].attribute, 1.0f, 1e-5f);
    EXPECT_EQ(t.triangles.size(), 2u);
    // Two points enclose nothing, so the result has no triangles.
    EXPECT_TRUE(TriangulateInsideContour({{{0, 0}, 0}, {{1, 1}, 0}}, {}).triangles.empty());
}
