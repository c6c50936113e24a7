/*
 * Checks how the columns under an in-run body are sized, placed and cut short, and the line
 * helpers used for such decorations. The builder tests fill a HillData through HillWithColumns,
 * pass it with the Track outline to ColumnsBuilder::AddColumns and read the children of the holder
 * that comes back. The last two tests call DecorationLines directly. Only constant data is shared,
 * so the tests can run in any order.
 */
#include "hill/build/columns_builder.h"
#include "hill/geometry/decoration_lines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A flat-bottomed in-run body from x 5 to 20 whose underside lies at y 10.
const std::vector<glm::vec2> Track = {{5, 10}, {20, 10}, {20, 14}, {5, 14}};

// Both feet stand at y 0, x1 and x2 apart. The second record is emptied so that the number of
// children comes from column1 alone.
HillData HillWithColumns(float x1, float x2, int quantity, float spacing = 1) {
    HillData hill;
    hill.column1.quantity = quantity;
    hill.column1.pos1 = Vector2S(x1, 0);
    hill.column1.pos2 = Vector2S(x2, 0);
    hill.column1.spacing = spacing;
    hill.column1.depth = 2;
    hill.column2.quantity = 0;
    return hill;
}

std::pair<float, float> XRange(const MeshData& mesh) {
    // The limits start inside out, so a mesh without vertices gives a hugely negative width and
    // fails the check instead of passing as zero.
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& v : mesh.vertices) {
        lo = std::min(lo, v.x);
        hi = std::max(hi, v.x);
    }
    return {lo, hi};
}

TEST(ColumnsBuilder, ColumnWidthIsKeptWithinHalfAMetreAnd999) {
    struct Case {
        float x2;
        float width;
    };
    // From 6 to 6.2 is 0.2 wide and is raised to 0.5; 6 to 2006 is 2000 wide and is cut to 999; 6
    // to 9 stays 3. The widest one ends far beyond the track, so its height has to come from the
    // left foot.
    for (const Case c : {Case{6.2f, 0.5f}, Case{2006, 999}, Case{9, 3}}) {
        const DecorationObject parent = ColumnsBuilder::AddColumns(HillWithColumns(6, c.x2, 1), Track, false);
        ASSERT_EQ(parent.children.size(), 1u) << c.x2;
        const auto [lo, hi] = XRange(parent.children[0].mesh);
        EXPECT_NEAR(hi - lo, c.width, 1e-3f) << c.x2;
    }
}

TEST(ColumnsBuilder, AColumnReachesUpToTheTrackAndStandsCentredAcrossIt) {
    const DecorationObject parent = ColumnsBuilder::AddColumns(HillWithColumns(6, 8, 1), Track, false);
    ASSERT_EQ(parent.name, "COLUMNSPARENT");
    const DecorationObject& column = parent.children.at(0);
    EXPECT_EQ(column.name, "COLUMNA");
    EXPECT_EQ(column.tag, "Columns");
    // A depth of 2 less 0.01, halved, moves the column to z -0.995, so that it stands centred.
    EXPECT_EQ(column.localPosition, glm::vec3(6, 0, -(2 - 0.01f) / 2));
    float top = -1e9f;
    for (const glm::vec3& v : column.mesh.vertices) top = std::max(top, v.y);
    EXPECT_NEAR(top, 10, 1e-4f);
}

TEST(ColumnsBuilder, AMissedRayTakesTheOtherRaysHeight) {
    // The left foot stands before the track, the right one under it.
    const DecorationObject parent = ColumnsBuilder::AddColumns(HillWithColumns(3, 7, 1), Track, false);
    ASSERT_EQ(parent.children.size(), 1u);
    // The top must be level: every vertex is at the foot, y 0, or at the underside, y 10,
    // including those above the foot whose ray missed.
    for (const glm::vec3& v : parent.children[0].mesh.vertices) {
        EXPECT_TRUE(std::abs(v.y) < 1e-4f || std::abs(v.y - 10) < 1e-4f) << v.y;
    }
}

TEST(ColumnsBuilder, ARowEndsAtTheFirstColumnThatFindsNoSurface) {
    // Columns at 6, 9, 12, 15, 18, 21: the sixth stands beyond the track.
    EXPECT_EQ(ColumnsBuilder::AddColumns(HillWithColumns(6, 8, 8), Track, false).children.size(), 5u);
    // No surface above the first column: nothing at all.
    EXPECT_TRUE(ColumnsBuilder::AddColumns(HillWithColumns(-10, -8, 3), Track, false).children.empty());
}

TEST(ColumnsBuilder, BothRecordsGoUnderOneHolder) {
    HillData hill = HillWithColumns(6, 7, 3, 0.5f);
    hill.column2 = hill.column1;
    hill.column2.pos1 = Vector2S(12, 0);
    hill.column2.pos2 = Vector2S(13, 0);
    const DecorationObject parent = ColumnsBuilder::AddColumns(hill, Track, true);
    ASSERT_EQ(parent.children.size(), 6u);
    // The creator's flat model: a thin slab at z 0.005.
    EXPECT_FLOAT_EQ(parent.children[0].localPosition.z, 0.005f);
}

TEST(ColumnsBuilder, FeetFollowTheProfileOrigin) {
    HillData hill = HillWithColumns(0, 2, 1);
    // The origin is added to the record's positions: foot (0, 0) becomes (6, -1). Without it the
    // column would stand at x 0 to 2, where no track lies above, and there would be no child at
    // all.
    hill.construction.bezier_base_v = Vector2S(6, -1);
    const DecorationObject parent = ColumnsBuilder::AddColumns(hill, Track, false);
    ASSERT_EQ(parent.children.size(), 1u);
    EXPECT_FLOAT_EQ(parent.children[0].localPosition.x, 6);
    EXPECT_FLOAT_EQ(parent.children[0].localPosition.y, -1);
}

TEST(DecorationLines, UpwardRayFindsTheNearestEdgeAndNothingFromInside) {
    ASSERT_TRUE(DecorationLines::RaycastUp(Track, {10, 0}, 999).has_value());
    EXPECT_FLOAT_EQ(DecorationLines::RaycastUp(Track, {10, 0}, 999)->y, 10);
    // This point is inside the body, and the top edge at y 14 must not count as a hit. The next
    // two miss because 5 is shorter than the 10 to the edge, and because x 30 lies beside the
    // track.
    EXPECT_FALSE(DecorationLines::RaycastUp(Track, {10, 12}, 999).has_value());
    EXPECT_FALSE(DecorationLines::RaycastUp(Track, {10, 0}, 5).has_value());
    EXPECT_FALSE(DecorationLines::RaycastUp(Track, {30, 0}, 999).has_value());
}

TEST(DecorationLines, ALineWithoutLengthGetsTheStartValue) {
    const std::vector<glm::vec3> point = {{1, 2, 3}, {1, 2, 3}};
    // Both points coincide, so there is no length to take a fraction of; each gets the start
    // value, 2 + 5 = 7.
    for (const glm::vec3& p : DecorationLines::AddAlongLength(point, Axis::Y, 5, 9)) EXPECT_FLOAT_EQ(p.y, 7);
    const std::vector<glm::vec3> line = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    // The value grows with the distance covered: the middle point lies 2 of 4 along, halfway from
    // 1 to 3, and gets 2.
    const std::vector<glm::vec3> raised = DecorationLines::AddAlongLength(line, Axis::Y, 1, 3);
    EXPECT_FLOAT_EQ(raised[0].y, 1);
    EXPECT_FLOAT_EQ(raised[1].y, 2);
    EXPECT_FLOAT_EQ(raised[2].y, 3);
}

}  // namespace
