/*
 * Builds sample hills through the same chain as a real one, in-run first and slope second, then
 * checks the slope's profile, collision box, body, widths and surface sections, and the addition
 * that hangs under it. BuildHill supplies the chain, and the addition tests pass its hill and
 * slope on to AdditionGeometry::Build. Expected numbers come from the fixture: widths 6 and 40, K
 * 120, HS 140 and hill position (10, 5, 2). The static helpers of SlopeGeometry are tested on
 * short hand-written lines, so their results can be worked out by head.
 */
#include "hill/geometry/slope_geometry.h"
#include "hill/geometry/addition_geometry.h"
#include "hill/geometry/in_run_geometry.h"
#include "tests/hill/sample_hills.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace {

// Works for vec2 and vec3 lists, since length() gives the number of components. A failed ASSERT
// leaves just this helper; the calling test goes on.
template <class Points>
void ExpectFinite(const Points& points) {
    for (const auto& p : points) {
        for (int i = 0; i < p.length(); ++i) ASSERT_TRUE(std::isfinite(p[i])) << "coordinate " << i;
    }
}

struct Built {
    HillData hill;
    InRunGeometry inRun;
    SlopeGeometry slope;
};

// SlopeGeometry::Build reads the finished in-run, so the in-run has to come first. The hill is
// moved into the result last, because both builds still read it.
Built BuildHill(HillData hill, int advanced = 0) {
    ComplexSpecialProperties special;
    special.use_advaced_slope = advanced;
    InRunGeometry inRun = InRunGeometry::Build(hill, true, 30);
    SlopeGeometry slope = SlopeGeometry::Build(hill, special, inRun, true, 30);
    return {std::move(hill), std::move(inRun), std::move(slope)};
}

TEST(SlopeGeometry, LandingLineWithRunOutIsFiniteAndOrderedAlongTheProfile) {
    const Built b = BuildHill(LargeHillFixture());
    const SlopeGeometry& s = b.slope;
    // The profile has 300 points and the run-out adds 75, giving 375 for the extended line.
    // SD.line then has four more, 379.
    ASSERT_EQ(s.line.size(), 300u);
    ASSERT_EQ(s.BezierExtendedLine.size(), 375u);
    ASSERT_EQ(s.wyplaszczSmoothBezier.size(), 75u);
    ExpectFinite(s.BezierExtendedLine);
    ExpectFinite(s.SD.line);
    for (size_t i = 1; i < s.BezierExtendedLine.size(); ++i) {
        EXPECT_GT(s.BezierExtendedLine[i].x, s.BezierExtendedLine[i - 1].x) << i;
    }
    // The run-out ends level.
    const glm::vec2 end = s.BezierExtendedLine.back();
    EXPECT_FLOAT_EQ(end.y, s.BezierExtendedLine[s.BezierExtendedLine.size() - 2].y);
    // The third control point is where the curve ends: (190, -80) plus the hill position (10, 5)
    // gives (200, -75).
    EXPECT_EQ(s.secondPoint, Vector2S(200, -75));
    EXPECT_EQ(s.SD.line.size(), 375u + 4);
}

TEST(SlopeGeometry, CollisionBoxAndBodyCorners) {
    const Built b = BuildHill(LargeHillFixture());
    const SlopeGeometry& s = b.slope;
    const glm::vec2 f = s.BezierExtendedLine.front();
    const glm::vec2 l = s.BezierExtendedLine.back();
    // The corners run from the run-out end down, back under the hill and up to the start. The
    // floor is measured from the last point, so it lies 200 below the low end of the hill.
    EXPECT_EQ(
        s.SlopeBoundPoints,
        (std::vector<glm::vec2>{{l.x + 200, l.y}, {l.x + 200, l.y - 200}, {f.x - 200, l.y - 200}, {f.x - 200, f.y}}));
    EXPECT_FLOAT_EQ(s.GetSlopeXMax(), l.x + 200);
    // Height 0 is automatic: the profile's drop below its last point plus 25 m.
    const glm::vec3 bottom = s.Slope[s.Slope.size() - 3];
    EXPECT_FLOAT_EQ(bottom.y, l.y - 25);
    // The last four points of Slope are body corners, with the start corner at the very end.
    // SlopeLong is the top edge: start corner, profile, then the run-out corner at size() - 4.
    EXPECT_EQ(s.GetSlopePoint(1), s.Slope.back());
    EXPECT_EQ(s.SlopeLong.front(), s.Slope.back());
    EXPECT_EQ(s.SlopeLong.back(), s.Slope[s.Slope.size() - 4]);
    ExpectFinite(s.Slope);
    ExpectFinite(s.SlopeBorder);
    EXPECT_FLOAT_EQ(s.SlopeBorder[0].x, std::min(b.inRun.BezierLine.front().x - 1.25f, f.x - 200));
}

TEST(SlopeGeometry, AdvancedSlopeTakesTheExtensionsAndShortEndRuns) {
    HillData hill = LargeHillFixture();
    // The extension starts at (190, -80), exactly where the landing curve ends, so the two parts
    // join. Without the advanced flag it is ignored and the slope keeps one part of 300 points.
    hill.construction.bezier_slope_v_ext_aft = BezierPoints{{190, -80}, {210, -81}, {260, -82}, {240, -82}};
    const Built plain = BuildHill(hill, 0);
    EXPECT_EQ(plain.slope.line.size(), 300u);
    EXPECT_EQ(plain.slope.lineParts, 1);
    const Built advanced = BuildHill(hill, 1);
    EXPECT_EQ(advanced.slope.line.size(), 600u);
    EXPECT_EQ(advanced.slope.lineParts, 2);
    const glm::vec2 l = advanced.slope.BezierExtendedLine.back();
    // The advanced slope reaches 1 m past its last point, where the plain one reaches 200 m.
    EXPECT_FLOAT_EQ(advanced.slope.GetSlopeXMax(), l.x + 1);
    // The reduced profile gets the budget once per part for the hill to play.
    EXPECT_GT(advanced.slope.Slope.size(), plain.slope.Slope.size());
}

TEST(SlopeGeometry, HalfWidthGrowsFromMinimumToMaximum) {
    const Built b = BuildHill(LargeHillFixture());
    const std::vector<glm::vec3>& s = b.slope.Slope;
    EXPECT_FLOAT_EQ(s.front().z, 3);
    // Index size() - 5 is the last profile point, as the four body corners follow it. The loop
    // stops there too, so corner widths stay out of the comparison.
    EXPECT_FLOAT_EQ(s[s.size() - 5].z, 20);
    for (size_t i = 1; i + 4 < s.size(); ++i) EXPECT_GE(s[i].z, s[i - 1].z);
}

TEST(SlopeGeometry, WidthByMeasuredDistance) {
    std::vector<glm::vec3> line;
    // Points lie 2 m apart, so index 12 is at 24 m, 41 at 82 m and 70 at 140 m. 82 m is halfway
    // between 24 and 140, hence the half width (3 + 18) / 2 = 10.5.
    for (int x = 0; x <= 300; x += 2) line.push_back({float(x), 0, 0});
    const std::vector<glm::vec3> wide = SlopeGeometry::SlopeModify(line, 6, 40, line, 120, 140);
    struct Case {
        size_t index;
        float halfWidth;
    };
    // min / 2 up to 0.2 K = 24 m, 90% of max / 2 at HS = 140 m, max / 2 at the end.
    for (const Case& c : {Case{0, 3}, Case{12, 3}, Case{41, 10.5f}, Case{70, 18}, Case{150, 20}}) {
        EXPECT_NEAR(wide[c.index].z, c.halfWidth, 1e-4f) << c.index;
    }
}

TEST(SlopeGeometry, CrossSectionsEveryHalfMetre) {
    HillData hill = LargeHillFixture();
    // Equal limits make the start width a plain 6 m: 13 points at half-metre steps. Terrain of 2 m
    // on both sides adds 4 points each, which gives 21.
    hill.slope.set_depth_min(6);
    hill.slope.set_depth_max(6);
    hill.slope.terrain_width = 2;
    const Built b = BuildHill(hill);
    ASSERT_FALSE(b.slope.Surface_3D.empty());
    // The first section is the full 6 m; further down the width dips to 90% at HS.
    EXPECT_EQ(b.slope.Surface_3D[0].size(), 13u);
    EXPECT_EQ(b.slope.Surface_3D_Extended[0].size(), 21u);
    for (size_t i = 0; i < b.slope.Surface_3D.size(); ++i) {
        const float width = glm::distance(b.slope.Surface_Bound_Left[i], b.slope.Surface_Bound_Right[i]);
        // The cast drops the part step. At HS the width is 5.4 m, so 10.8 becomes 10 steps and 11
        // points.
        EXPECT_EQ(b.slope.Surface_3D[i].size(), static_cast<size_t>(2 * width) + 1);
        EXPECT_EQ(b.slope.Surface_3D_Extended[i].size(), b.slope.Surface_3D[i].size() + 8);
        ExpectFinite(b.slope.Surface_3D_Extended[i]);
    }
    EXPECT_NEAR(b.slope.Surface_Bound_Left_Extended[3].z - b.slope.Surface_Bound_Left[3].z, 2, 1e-4f);
}

TEST(SlopeGeometry, SurfaceLinesFollowTheHillPositionAcross) {
    const Built b = BuildHill(LargeHillFixture());
    const SlopeGeometry& s = b.slope;
    ASSERT_EQ(s.SurfaceMainCenter.size(), s.SlopeLong.size());
    for (size_t i = 0; i < s.SlopeLong.size(); ++i) {
        // The fixture's hill lies at z = 2, so the centre line is at 2 and the edges are the half
        // width to either side of that, left towards +z.
        EXPECT_FLOAT_EQ(s.SurfaceMainCenter[i].z, 2);
        EXPECT_FLOAT_EQ(s.Surface_Bound_Left[i].z, s.SlopeLong[i].z + 2);
        EXPECT_FLOAT_EQ(s.Surface_Bound_Right[i].z, -s.SlopeLong[i].z + 2);
    }
}

TEST(SlopeGeometry, ZOnPointHoldsTheEndValuesBeyondTheLine) {
    // At x = 15 the value is halfway between 4 and 6. Before the first and after the last point
    // the end value is held, not extrapolated.
    const std::vector<glm::vec3> line = {{0, 0, 2}, {10, 0, 4}, {20, 0, 6}};
    EXPECT_FLOAT_EQ(SlopeGeometry::GetZOnPoint({-5, 0, 0}, line), 2);
    EXPECT_FLOAT_EQ(SlopeGeometry::GetZOnPoint({15, 0, 0}, line), 5);
    EXPECT_FLOAT_EQ(SlopeGeometry::GetZOnPoint({10, 0, 0}, line), 4);
    EXPECT_FLOAT_EQ(SlopeGeometry::GetZOnPoint({25, 0, 0}, line), 6);
}

TEST(SlopeGeometry, SurfaceLineLiftBetweenTakeOffDistances) {
    // The lift rises from 1 at 10 m to 2 at 20 m, so x = 15 gets 1.5 and the far limit itself
    // still gets 2. The points are out of order on purpose to show that each is judged by its own
    // distance.
    const std::vector<glm::vec3> line = {{15, 0, 0}, {25, 0, 0}, {-5, 0, 0}, {20, 0, 0}};
    const std::vector<glm::vec3> lifted = SlopeGeometry::CustomOffsetsOnSurfaceLine(line, {0, 0, 0}, {{10, 20, 1, 2}});
    EXPECT_FLOAT_EQ(lifted[0].y, 1.5f);
    EXPECT_FLOAT_EQ(lifted[1].y, 0);
    EXPECT_FLOAT_EQ(lifted[2].y, 0);
    EXPECT_FLOAT_EQ(lifted[3].y, 2);
    EXPECT_EQ(SlopeGeometry::CustomOffsetsOnSurfaceLine(line, {0, 0, 0}, {}), line);
}

TEST(SlopeGeometry, ABrokenProfileStillGivesEverySectionItsEnds) {
    // 3e38 is finite but close to the float limit, so sums and products of it can overflow where
    // the input itself passes a finite check.
    for (float broken : {NAN, INFINITY, 3e38f}) {
        HillData hill = LargeHillFixture();
        (*hill.construction.bezier_slope_v)[2].y = broken;
        hill.slope.linePosZEnd = broken;
        const Built b = BuildHill(hill);
        const SlopeGeometry& s = b.slope;
        ASSERT_EQ(s.Surface_3D_Extended.size(), s.Surface_Bound_Left_Extended.size()) << broken;
        for (const std::vector<glm::vec3>& section : s.Surface_3D_Extended) EXPECT_FALSE(section.empty()) << broken;
        // Nothing is compared here; out-of-range and NaN parameters just have to return.
        s.GetSlopePoint(2.0f);
        s.GetSlopePoint(NAN);
    }
    std::vector<glm::vec2> minMax;
    EXPECT_TRUE(SlopeGeometry::GetSlopeBoundPoints({}, false, &minMax).empty());
    EXPECT_EQ(minMax.size(), 2u);
}

TEST(AdditionGeometry, UnsetAdditionHasNoOutline) {
    const Built b = BuildHill(LargeHillFixture(false));
    const AdditionGeometry a = AdditionGeometry::Build(b.hill, b.slope, true, 30);
    EXPECT_FALSE(a.isValid);
    EXPECT_TRUE(a.outline.empty());
    EXPECT_TRUE(a.AdditionWhole.empty());
}

TEST(AdditionGeometry, BandUnderTheLineTakesTheSlopeWidth) {
    const Built b = BuildHill(LargeHillFixture(true));
    const AdditionGeometry a = AdditionGeometry::Build(b.hill, b.slope, true, 30);
    ASSERT_TRUE(a.isValid);
    EXPECT_EQ(a.line.size(), 300u);
    ASSERT_GE(a.outline.size(), 4u);
    // The outline starts and ends on the lower edge, 3 m under the two ends of the line.
    EXPECT_EQ(a.outline.front(), glm::vec2(a.line.front().x, a.line.front().y - 3));
    EXPECT_EQ(a.outline.back(), glm::vec2(a.line.back().x, a.line.back().y - 3));
    // The addition borrows its half width from the slope at the same place, so the slope has to be
    // built before it.
    for (const glm::vec3& p : a.AdditionWhole) EXPECT_FLOAT_EQ(p.z, b.slope.GetSlopeDepthOnPoint(p));
    ExpectFinite(a.AdditionWhole);
}

}  // namespace
