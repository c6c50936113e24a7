/*
 * Builds in-run outlines from a sample hill and checks the sampled line, the reduced line and the
 * closed polygons derived from them. Single hill fields are changed before a build to reach
 * extensions, flat take-offs and the various base and top shapes. The gate tests fill a geometry
 * object by hand instead, and there the order of calls matters because one call leaves state for
 * the next. The last tests cover the plain helpers for points on lines, cuts, crossings and
 * positions by length.
 */
#include "hill/geometry/in_run_geometry.h"
#include "hill/geometry/profile_geometry.h"
#include "tests/hill/sample_hills.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace {

template <class Points>
void ExpectFinite(const Points& points) {
    // ASSERT_TRUE returns from this helper alone, so the calling test carries on after a failure.
    for (const auto& p : points) {
        // For a glm vector length() is the number of components, not the magnitude, which lets one
        // template serve 2D and 3D points.
        for (int i = 0; i < p.length(); ++i) ASSERT_TRUE(std::isfinite(p[i])) << "coordinate " << i;
    }
}

TEST(InRunGeometry, LineRunsFromTheTopToTheTakeOffEdgeInVenueCoordinates) {
    const HillData hill = LargeHillFixture();
    const InRunGeometry g = InRunGeometry::Build(hill, true, 30);
    ASSERT_EQ(g.BezierLine.size(), 300u);
    EXPECT_EQ(g.BezierLine.front(), glm::vec2(-82, 57));
    EXPECT_EQ(g.BezierLine.back(), glm::vec2(10, 5));
    EXPECT_EQ(g.IRD.takeoffPoint, glm::vec3(10, 5, 0));
    // The table's last piece points along the end handle: about 11 degrees down.
    EXPECT_NEAR(g.IRD.takeoffAngle, -std::atan2(2.7f, 14.0f) * 57.29578f, 0.3f);
    EXPECT_FLOAT_EQ(g.IRD.heightSaved, 30);
    EXPECT_EQ(g.InRun.size(), 30u);
    EXPECT_EQ(g.InRun.front(), glm::vec3(-82, 57, 0));
    EXPECT_EQ(g.InRun.back(), glm::vec3(10, 5, 0));
    // The argument is a share of the in-run, 0 at the top and 1 at the take-off edge.
    EXPECT_EQ(g.GetInRunPoint(0), g.InRun.front());
    EXPECT_EQ(g.GetInRunPoint(1), g.InRun.back());
    ExpectFinite(g.polygon);
    ExpectFinite(g.InRunWhole);
}

TEST(InRunGeometry, StartAndTableExtensionsLengthenTheLine) {
    HillData hill = LargeHillFixture();
    hill.inrun.startLength = 4;
    hill.inrun.tableLength = 2;
    const InRunGeometry g = InRunGeometry::Build(hill, true, 30);
    // Each extension adds a single point, one before the start and one after the edge: 300 + 2.
    ASSERT_EQ(g.BezierLine.size(), 302u);
    const glm::vec2 top(-82, 57);
    // The added start point lies further out than the 4 asked for, so the check is a lower bound;
    // the table point is likewise bounded between 2 and 3.
    EXPECT_GT(glm::distance(g.BezierLine.front(), top), 4);
    EXPECT_LT(g.BezierLine.front().x, top.x);
    const glm::vec2 edge(10, 5);
    const glm::vec2 table = g.BezierLine.back();
    EXPECT_GT(table.x, edge.x + 2);
    EXPECT_LT(table.y, edge.y);
    EXPECT_LT(glm::distance(table, edge), 3);
}

TEST(InRunGeometry, TableOnAHorizontalTakeOffStaysFinite) {
    HillData hill = LargeHillFixture();
    // A flat line: a per-coordinate growth ratio would divide zero by zero.
    hill.construction.bezier_in_run_v = BezierPoints{{-92, 0}, {-55, 0}, {0, 0}, {-14, 0}};
    hill.inrun.base_position = Vector2S(-8, -3);
    hill.inrun.tableLength = 3;
    const InRunGeometry g = InRunGeometry::Build(hill, true, 30);
    ASSERT_EQ(g.BezierLine.size(), 301u);
    ExpectFinite(g.BezierLine);
    ExpectFinite(g.polygon);
    // A level line must keep the height of the edge, 5, while x moves on from 10 by the table
    // length of 3 and less than one more.
    EXPECT_NEAR(g.BezierLine.back().y, 5, 1e-4f);
    EXPECT_GT(g.BezierLine.back().x, 13);
    EXPECT_LT(g.BezierLine.back().x, 14);
}

TEST(InRunGeometry, TopShapesCloseThePolygonBehindTheStart) {
    HillData hill = LargeHillFixture();
    hill.inrun.top_shape = 0;
    const InRunGeometry box = InRunGeometry::Build(hill, true, 30);
    const glm::vec3 g0 = box.InRun.front();
    // The outline closes a hair behind the first in-run point, 0.001 in x, so the two points stay
    // distinct.
    EXPECT_EQ(box.InRunWhole.back(), glm::vec3(g0.x - 0.001f, g0.y, 0));
    ASSERT_EQ(box.InRunLongWithTop.size(), box.InRun.size() + 2);
    EXPECT_EQ(box.InRunLongWithTop.front(), glm::vec3(g0.x - 2.5f, g0.y, 0));
    EXPECT_EQ(box.InRunLong.front(), box.InRunWhole.back());

    hill.inrun.top_shape = 3;
    const InRunGeometry none = InRunGeometry::Build(hill, true, 30);
    // This top shape adds no points of its own, so both long lines are equal.
    EXPECT_EQ(none.InRunLongWithTop, none.InRunLong);
}

TEST(InRunGeometry, EveryBaseAndTopShapeGivesAFiniteOutline) {
    HillData hill = LargeHillFixture();
    for (int base = 0; base <= 2; ++base) {
        for (int top = 0; top <= 12; ++top) {
            hill.inrun.base_shape = base;
            hill.inrun.top_shape = top;
            const InRunGeometry g = InRunGeometry::Build(hill, false, 15);
            ExpectFinite(g.polygon);
            ExpectFinite(g.InRunWhole);
            // The polygon follows the full 300-point line and so has at least 603 points, while
            // the outline below follows the 15 reduced ones and has at least 33. Minimums leave
            // room for shapes with extra points.
            EXPECT_GE(g.polygon.size(), 2 * 300u + 3) << base << " " << top;
            EXPECT_GE(g.InRunWhole.size(), 2 * 15u + 3) << base << " " << top;
        }
    }
}

TEST(InRunGeometry, GateOnAnInRunPointTakesItAsThePointBefore) {
    InRunGeometry g;
    // Both pieces are 3-4-5 triangles, so the points lie at lengths 0, 5 and 10 from the top.
    g.InRun = {{0, 10, 0}, {3, 6, 0}, {6, 2, 0}};
    g.hillPosition = {1, 1, 0};
    const glm::vec2 gate = g.GetLengthPoint(5, true);
    EXPECT_EQ(gate, glm::vec2(3, 6));
    // The neighbours are kept relative to the hill position: (3, 6) - (1, 1) = (2, 5). The
    // returned gate itself stays in venue coordinates.
    EXPECT_EQ(g.GatePointBefore, glm::vec2(2, 5));
    EXPECT_EQ(g.GatePointAfter, glm::vec2(5, 1));
    // 0.77 m off the line on its upper side, back in venue coordinates.
    const glm::vec3 start = g.GetInitialPosition();
    // GetInitialPosition takes no arguments and uses the gate left by the call to GetLengthPoint,
    // which must come first. The upper normal of the slope is (0.8, 0.6), so the start is near
    // (3.616, 6.462).
    EXPECT_NEAR(glm::distance(glm::vec2(start), gate), 0.77f, 1e-5f);
    EXPECT_GT(start.y, gate.y);
    EXPECT_GT(start.x, gate.x);

    const glm::vec2 beyond = g.GetLengthPoint(12, true);
    // Two units past the end along (0.6, -0.8): 6 + 2 * 0.6 = 7.2. Both neighbours then fall on
    // the last point.
    EXPECT_NEAR(beyond.x, 7.2f, 1e-5f);
    EXPECT_EQ(g.GatePointBefore, glm::vec2(5, 1));
    EXPECT_EQ(g.GatePointAfter, glm::vec2(5, 1));
}

TEST(InRunGeometry, HalfSizeInRun) {
    // Half the width less 0.2: 0.7 - 0.2 = 0.5, and 1.5 - 0.2 = 1.3 below.
    EXPECT_FLOAT_EQ(InRunGeometry::HalfSizeInRun(1.4f), 0.5f);
    EXPECT_FLOAT_EQ(InRunGeometry::HalfSizeInRun(3), 1.3f);
}

TEST(ProfileGeometry, PointsAndCuts) {
    // A negative distance lands |distance| + D^2 behind p1.
    const glm::vec3 behind = ProfileGeometry::GetPointOnLineDistanceNew({0, 0, 0}, {2, 0, 0}, -1);
    // D is the distance between the two points, here 2, so the result lies 1 + 4 = 5 behind.
    EXPECT_FLOAT_EQ(behind.x, -5);
    EXPECT_FLOAT_EQ(ProfileGeometry::GetPointOnLineDistanceNew({0, 0, 0}, {2, 0, 0}, 3).x, 3);
    EXPECT_FLOAT_EQ(ProfileGeometry::GetPointOnLineDistance({0, 0, 0}, {0, 4, 0}, -2).y, -2);
    // A single point is the end of the line, not its start.
    EXPECT_EQ(ProfileGeometry::GetPointsOnLine({0, 0}, {5, 5}, 1), (std::vector<glm::vec2>{{5, 5}}));
    const std::vector<glm::vec2> vertical = ProfileGeometry::GetPointsOnLine({1, 0}, {1, 4}, 5);
    for (size_t i = 0; i < vertical.size(); ++i) EXPECT_EQ(vertical[i], glm::vec2(1, float(i)));
    const std::vector<glm::vec2> flat = ProfileGeometry::GetPointsOnLine({0, 2}, {4, 2}, 3);
    EXPECT_EQ(flat, (std::vector<glm::vec2>{{0, 2}, {2, 2}, {4, 2}}));
    ExpectFinite(ProfileGeometry::GetPointsOnLine({1, 1}, {1, 1}, 4));

    const std::vector<glm::vec3> line = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    EXPECT_EQ(ProfileGeometry::CutLimitLengthBetween(line, 0, 0), line);
    EXPECT_EQ(ProfileGeometry::CutLimitLengthBetween(line, 5, 25),
              (std::vector<glm::vec3>{{5, 0, 0}, {10, 0, 0}, {20, 0, 0}, {25, 0, 0}}));
    EXPECT_EQ(ProfileGeometry::CutLimitLengthBetween(line, 25, 5), ProfileGeometry::CutLimitLengthBetween(line, 5, 25));
    // Both cuts fall inside the first piece, with no line point between them, and come back in the
    // order given. The swapped limits above, which span several pieces, are sorted instead.
    EXPECT_EQ(ProfileGeometry::CutLimitLengthBetween(line, 8, 2), (std::vector<glm::vec3>{{8, 0, 0}, {2, 0, 0}}));
}

TEST(ProfileGeometry, CrossingsCountOnlyProperlyAndOnlyInTheSecondHalf) {
    EXPECT_TRUE(ProfileGeometry::isIntersecting({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // Sharing an end point is not a crossing, and neither is the overlap of two collinear segments
    // below.
    EXPECT_FALSE(ProfileGeometry::isIntersecting({0, 0}, {2, 2}, {2, 2}, {3, 0}));
    EXPECT_FALSE(ProfileGeometry::isIntersecting({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    const std::vector<glm::vec2> polyline = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // Crosses the first segment only: the first half is never tested.
    EXPECT_FALSE(ProfileGeometry::CheckForIntersection(polyline, {2, -1}, {2, 1}));
    EXPECT_TRUE(ProfileGeometry::CheckForIntersection(polyline, {2, 3}, {2, 5}));
}

TEST(ProfileGeometry, PointAtLengthContinuesPastTheEnds) {
    // The doubled end points form pieces of zero length, so the direction past each end has to
    // come from the nearest distinct points, (0.6, 0.8). Length -5 gives (-3, -4), and length 10
    // gives (6, 8).
    const std::vector<glm::vec3> line = {{0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}};
    const ProfileGeometry::LinePoint before = ProfileGeometry::GetPointAtLength(line, -5);
    EXPECT_FALSE(before.onLine);
    EXPECT_NEAR(before.point.x, -3, 1e-5f);
    const ProfileGeometry::LinePoint after = ProfileGeometry::GetPointAtLength(line, 10);
    EXPECT_FALSE(after.onLine);
    EXPECT_NEAR(after.point.y, 8, 1e-5f);
    EXPECT_EQ(ProfileGeometry::GetPointAtLength(line, 5).point, glm::vec3(3, 4, 0));
}

}  // namespace
