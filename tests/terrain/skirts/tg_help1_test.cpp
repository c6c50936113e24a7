// The skirt's point handling: the outline's clockwise ordering and its passes, the inside test with
// its border band, XZ duplicates, the outline cells taken from the edge mask, the plane height,
// the segment-plane crossing, and the skirt's faces around an uncovered slope.
#include "terrain/skirts/tg_help1.h"

#include "terrain/grid/tmg.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using Extender = HeightMapGeneratorExtender;

namespace {

// Matches by prefix because the logged lines end in values that vary, such as the pass number.
int Count(const LogCapture& log, const std::string& prefix) {
    const std::vector<std::string> lines = log.Lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
}

// These tests write the static maps of HeightMapGeneratorExtender; clearing them afterwards keeps
// them from leaking into other tests.
class SkirtMaps : public ::testing::Test {
protected:
    void TearDown() override { Extender::Reset(); }
};

}  // namespace

TEST(TGHelp1, AnOutlineAlreadyClockwiseTakesOnePass) {
    // Angles around the centroid (0, 0) fall from first to last: 135, 45, -45, -135 degrees.
    const std::vector<glm::vec3> ordered = {{-10, 1, 10}, {10, 2, 10}, {10, 3, -10}, {-10, 4, -10}};
    LogCapture log;
    // The y values 1 to 4 tag the points, so the comparison also shows that heights travel with
    // their points.
    const std::vector<glm::vec3> result = TGHelp1::OrderPointsClockwise(ordered);
    EXPECT_EQ(result, ordered);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"SORTING TIME: 1"});
}

TEST(TGHelp1, AShuffledOutlineIsOrderedByFallingAngleAroundItsCentroid) {
    const std::vector<glm::vec3> shuffled = {{10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {-10, 0, -10}, {0, 0, 14}};
    LogCapture log;
    const std::vector<glm::vec3> result = TGHelp1::OrderPointsClockwise(shuffled);
    // The centroid is taken from the ordered result because the area formula depends on the order
    // of the points, and the shuffled outline crosses itself. Here it is about (0, 1.03).
    // ConvertV3toV2YZ puts x and z into the 2D point, so c.y is compared with z.
    const glm::vec2 c = TGHelp1::GetCentroid(TGHelp1::ConvertV3toV2YZ(result));
    // The strict fall over the whole list also fixes the starting point: it is the one with the
    // largest angle, here (-10, 10), and not just any rotation of the ring.
    for (size_t i = 1; i < result.size(); ++i)
        EXPECT_GT(std::atan2(result[i - 1].z - c.y, result[i - 1].x - c.x),
                  std::atan2(result[i].z - c.y, result[i].x - c.x));
    // The number of passes is bounded, not fixed: a shuffled list needs more than the single pass
    // of an ordered one, and five points need at most five.
    EXPECT_GE(Count(log, "SORTING TIME: "), 2);
    EXPECT_LE(Count(log, "SORTING TIME: "), 5);
}

TEST(TGHelp1, CentroidOfAnAreaAndOfALine) {
    EXPECT_EQ(TGHelp1::GetCentroid({{0, 0}, {4, 0}, {4, 2}, {0, 2}}), glm::vec2(2, 1));
    // Points on one line enclose no area, so the centroid formula would divide by zero. The answer
    // is then (0, 0), not the mean of the points.
    EXPECT_EQ(TGHelp1::GetCentroid({{1, 1}, {4, 4}, {8, 8}}), glm::vec2(0, 0)) << "no area";
}

TEST(TGHelp1, OnlyPointsWellInsideTheOutlineStay) {
    const std::vector<glm::vec3> outline = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    // The second and third points lie inside but only 0.005 from an edge, so the border band
    // removes them. The last is 0.5 from two edges and stays.
    std::vector<glm::vec3> points = {{5, 7, 5}, {0.005f, 0, 5}, {5, 0, 9.995f}, {11, 0, 5}, {0.5f, 3, 0.5f}};
    std::vector<glm::vec3>& kept = TGHelp1::DeletePointsOutsideOfPolygon(points, outline);
    // The filter edits the caller's vector and returns a reference to it, not a copy.
    EXPECT_EQ(&kept, &points);
    EXPECT_EQ(points, (std::vector<glm::vec3>{{5, 7, 5}, {0.5f, 3, 0.5f}}));
}

TEST(TGHelp1, TheFirstOfPointsSharingXAndZStays) {
    LogCapture log;
    // Height plays no part in the comparison: {1, 9, 2} goes as well as the exact repeat {1, 5,
    // 2}. The survivors keep their input order.
    const std::vector<glm::vec3> kept = TGHelp1::DeleteSameValuesXZ({{1, 5, 2}, {3, 0, 4}, {1, 9, 2}, {1, 5, 2}});
    EXPECT_EQ(kept, (std::vector<glm::vec3>{{1, 5, 2}, {3, 0, 4}}));
    EXPECT_EQ(Count(log, "SAME VALUE: "), 2);
    EXPECT_EQ(log.Lines().back(), "SAME VALUE DATA: 4 : 2 : 2");
}

// The same as compared with ==: -0 is 0, and a coordinate that is not a number matches nothing,
// not even itself.
TEST(TGHelp1, PointsShareXAndZAsTheirValuesCompare) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The second and last points equal the first, as -0 == 0, while both NaN points stay apart.
    // Six points leave four; a comparison of raw bytes would get both rules wrong.
    const std::vector<glm::vec3> kept =
        TGHelp1::DeleteSameValuesXZ({{0, 1, -0.0f}, {-0.0f, 2, 0}, {nan, 3, 1}, {nan, 4, 1}, {1, 5, nan}, {0, 6, 0}});
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0], glm::vec3(0, 1, 0));
    // Only y is checked from here on, because a vector holding NaN never equals itself.
    EXPECT_EQ(kept[1].y, 3.0f);
    EXPECT_EQ(kept[2].y, 4.0f);
    EXPECT_EQ(kept[3].y, 5.0f);
}

TEST(TGHelp1, PlaneHeight) {
    // The three points span the plane y = x + z, so the height at (0.5, 0.5) is 1.
    EXPECT_FLOAT_EQ(TGHelp1::GetPointOnPlaneCalculation(0.5f, 0.5f, {0, 0, 0}, {1, 1, 0}, {0, 1, 1}).y, 1.0f);
}

TEST(TGHelp1, SegmentPlane) {
    // Starts at a value no case returns, so the checks below show that the call really writes it.
    glm::vec3 hit{7.0f};
    // The segment runs from y = 2 to y = 0 and touches the plane with its end point, t = 1, which
    // still counts as a hit.
    EXPECT_TRUE(TGHelp1::SegmentPlane({0, 2, 0}, {0, 0, 0}, {5, 0, 5}, {0, 1, 0}, hit));
    EXPECT_EQ(hit, glm::vec3(0, 0, 0));
    // The segment falls by 1 where 2 are needed, so t = 2. A miss does not leave the old point in
    // hit: it is set to zero.
    EXPECT_FALSE(TGHelp1::SegmentPlane({0, 2, 0}, {0, 1, 0}, {5, 0, 5}, {0, 1, 0}, hit)) << "t beyond 1";
    EXPECT_EQ(hit, glm::vec3(0.0f));
    // With no single crossing, a segment lying in the plane is still reported as a hit.
    EXPECT_TRUE(TGHelp1::SegmentPlane({0, 0, 0}, {3, 0, 0}, {5, 0, 5}, {0, 1, 0}, hit)) << "in the plane";
    EXPECT_EQ(hit, glm::vec3(0, 0, 0));
    EXPECT_FALSE(TGHelp1::SegmentPlane({0, 1, 0}, {3, 1, 0}, {5, 0, 5}, {0, 1, 0}, hit)) << "parallel";
}

TEST_F(SkirtMaps, OutlineCellsComeFromTheEdgeMaskEvenWhereTheTerrainIsAtZero) {
    const int n = TMG::CurrentMapSizeValue();
    FloatMap edges = FloatMap::Square(n);
    // The mask values 40 and 41 only mark cells. The heights expected below, 12 and 0, come from
    // heightMapCopy.
    edges(2, 3) = 40.0f;
    edges(5, 6) = 41.0f;
    Extender::slopeEdgeMaps = {edges};
    Extender::heightMapCopy = FloatMap::Square(n, 12.0f);
    // A marked cell at height zero must stay in the outline; choosing cells by terrain height
    // would lose it.
    Extender::heightMapCopy(5, 6) = 0.0f;
    const std::vector<glm::vec3> outline = TGHelp1::OutlinePoints(0);
    ASSERT_EQ(outline.size(), 2u);
    EXPECT_EQ(outline[0], TMG::ConvertMapPointToWorldPoint(2, 12.0f, 3, n));
    EXPECT_EQ(outline[1], TMG::ConvertMapPointToWorldPoint(5, 0.0f, 6, n));
    // An index past the stored edge maps gives an empty outline.
    EXPECT_TRUE(TGHelp1::OutlinePoints(1).empty());

    const FloatMap replaced = TGHelp1::ReplaceMapValuesWhereNonZero(edges, Extender::heightMapCopy);
    EXPECT_EQ(replaced(2, 3), 12.0f);
    // The height map holds 12 here too, but the cell is zero in the mask and so stays zero.
    EXPECT_EQ(replaced(0, 0), 0.0f);
}

TEST(TGHelp1, TheSkirtLeavesTheSlopeItselfUncovered) {
    const std::vector<glm::vec3> outline = {{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 0, 0}};
    const std::vector<glm::vec3> left = {{2, 5, 4}, {5, 4, 4}, {8, 3, 4}};
    const std::vector<glm::vec3> right = {{2, 5, 6}, {5, 4, 6}, {8, 3, 6}};
    std::vector<glm::vec3> inside = left;
    inside.insert(inside.end(), right.begin(), right.end());
    std::vector<glm::vec2> slope = TGHelp1::ConvertV3toV2YZ(left);
    // The right side is added backwards so that the outline runs around the slope as a ring; in
    // forward order it would cross itself.
    for (auto p = right.rbegin(); p != right.rend(); ++p) slope.push_back(TGHelp1::ConvertV3toV2YZ(*p));
    const auto area = [](const MeshData& mesh) {
        float sum = 0;
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
                            c = mesh.vertices[mesh.triangles[i + 2]];
            // Half of up.y is the triangle's signed area seen from above, so heights do not change
            // the sum and a face looking down would lower it.
            const glm::vec3 up = glm::cross(b - a, c - a);
            sum += 0.5f * up.y;
            EXPECT_GT(up.y, 0.0f) << "faces look up";
        }
        return sum;
    };
    EXPECT_FLOAT_EQ(area(TGHelp1::SkirtMesh(inside, outline, {})), 100.0f);
    const MeshData skirt = TGHelp1::SkirtMesh(inside, outline, {slope});
    // The outline covers 10 x 10 = 100 and the slope spans x 2 to 8 and z 4 to 6, which is 12; 88
    // remain.
    EXPECT_FLOAT_EQ(area(skirt), 88.0f);
    // The four outline points come first in the vertices, so index 4 is the first inside point.
    EXPECT_EQ(skirt.vertices[4], glm::vec3(2, 5, 4)) << "the slope's sides carry their own heights";
}

// Over many triangles and a jagged, folded outline, a skirt leaves out exactly the triangles whose
// centre the plain even-odd test puts inside an uncovered outline.
TEST(TGHelp1, ASkirtLeavesOutTheTrianglesCentredOnAnUncoveredOutline) {
    std::vector<glm::vec3> outline, inside;
    for (int i = 0; i < 40; ++i) {
        // The step is a fortieth of a full turn, so the outline is a closed ring of 40 points.
        const float t = static_cast<float>(i) * 0.15707964f;
        outline.emplace_back(50.0f + 48.0f * std::cos(t), 0.0f, 50.0f + 48.0f * std::sin(t));
    }
    // The small offsets from z % 3 and x % 4 shift the points off a regular grid.
    for (int x = 0; x < 12; ++x)
        for (int z = 0; z < 12; ++z)
            inside.emplace_back(20.0f + 5.0f * static_cast<float>(x) + 0.37f * static_cast<float>(z % 3), 1.0f,
                                20.0f + 5.0f * static_cast<float>(z) + 0.21f * static_cast<float>(x % 4));
    std::vector<glm::vec2> jagged;
    for (int i = 0; i < 90; ++i) {
        const float t = static_cast<float>(i) * 0.06981317f;
        // The radius cycles through 12, 21, 30, 39 and 48. At i = 30 it becomes 12 - 20 = -8,
        // which puts that point on the other side of the centre and folds the outline.
        const float r = 12.0f + 9.0f * static_cast<float>(i % 5) - (i == 30 ? 20.0f : 0.0f);
        jagged.emplace_back(50.0f + r * std::cos(t), 50.0f + 1.6f * r * std::sin(t));
    }
    // The second outline has just two points and encloses nothing. It must uncover no triangle, so
    // the expected list below ignores it.
    const std::vector<std::vector<glm::vec2>> uncovered{jagged, {{1, 1}, {2, 2}}};
    const MeshData skirt = TGHelp1::SkirtMesh(inside, outline, uncovered);
    // The same triangulation, built directly, is the reference; each of its triangles is then
    // judged one by one.
    const AttributedTriangulation all = TriangulateInsideContour(TGHelp1::CV(outline), TGHelp1::CV(inside));
    const std::array<double, 4> box = HeightMapGeneratorExtender::IsPointInPolygonGetMinMaxes(jagged);
    std::vector<int> kept;
    for (const std::array<int, 3>& tri : all.triangles) {
        const glm::vec2 centre =
            (all.points[tri[0]].position + all.points[tri[1]].position + all.points[tri[2]].position) / 3.0f;
        // The corners are added in reverse because the skirt turns each triangle around to make it
        // face up.
        if (!HeightMapGeneratorExtender::IsPointInPolygon(centre, jagged, box[0], box[1], box[2], box[3]))
            kept.insert(kept.end(), {tri[2], tri[1], tri[0]});
    }
    // Together with the next check this rules out an empty comparison: some triangles must be left
    // out and some must stay.
    EXPECT_LT(kept.size(), 3 * all.triangles.size()) << "the outline covers some triangles";
    EXPECT_GT(kept.size(), 0u);
    // Compares index by index, so the skirt must also keep the triangles in the order of the
    // triangulation.
    EXPECT_EQ(skirt.triangles, kept);
}
