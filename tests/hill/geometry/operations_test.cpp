/*
 * Pins down small helpers that edit point arrays, change single axes, search, rotate, convert
 * between point lists and grids, and add offsets that vary along a line. Inputs are passed in and
 * results come back as new values, so the tests need no shared state. The expected values are
 * written out by hand, with a distinct number per coordinate where a mixed-up axis or index has to
 * show.
 */
#include "hill/geometry/operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using V2 = std::vector<glm::vec2>;
using V3 = std::vector<glm::vec3>;

// Rotations go through sine and cosine, so results such as 0 carry rounding and can't be compared
// exactly.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(Operations, ArrayEditsReturnNewArrays) {
    const V3 a = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    EXPECT_EQ(Operations::InsertIntoIndex(a, {9, 9, 9}, 0).front(), glm::vec3(9, 9, 9));
    // An index equal to the size is allowed and appends.
    EXPECT_EQ(Operations::InsertIntoIndex(a, {9, 9, 9}, 4).back(), glm::vec3(9, 9, 9));
    EXPECT_EQ(Operations::InsertIntoIndex(V2{{0, 0}, {1, 1}}, {5, 5}, 1), (V2{{0, 0}, {5, 5}, {1, 1}}));
    // Both bounds are inclusive, so equal bounds give one point and not an empty array.
    EXPECT_EQ(Operations::Trim(a, 2, 2), (V3{{2, 2, 2}}));
    EXPECT_EQ(Operations::Trim(a, 1, 3), (V3{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    EXPECT_EQ(Operations::RemoveAt(a, 1), (V3{{0, 0, 0}, {2, 2, 2}, {3, 3, 3}}));
    EXPECT_EQ(Operations::RemoveAt(V2{{0, 0}, {1, 1}}, 0), (V2{{1, 1}}));
    EXPECT_EQ(Operations::RemoveLast(V2{{0, 0}, {1, 1}}), (V2{{0, 0}}));
    EXPECT_EQ(Operations::AddToEnd(V2{{0, 0}}, {1, 1}), (V2{{0, 0}, {1, 1}}));
    EXPECT_EQ(Operations::InsertVector(V2{{0, 0}, {3, 3}}, V2{{1, 1}, {2, 2}}, 1),
              (V2{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(Operations::ReverseVector(a).front(), glm::vec3(3, 3, 3));
    EXPECT_EQ(Operations::ReverseVector(V2{{0, 0}, {1, 1}}), (V2{{1, 1}, {0, 0}}));
    EXPECT_EQ(Operations::VectorMirroredZ(V3{{1, 2, 3}}), (V3{{1, 2, -3}}));
    EXPECT_EQ(Operations::OffsetVector(V3{{1, 2, 3}}, {1, 1, 1}), (V3{{2, 3, 4}}));
    // The two coordinates are exchanged; z is not overwritten and lost.
    EXPECT_EQ(Operations::ChangeXtoZ(V3{{1, 2, 3}}), (V3{{3, 2, 1}}));
    EXPECT_EQ(Operations::Vec2ToVec3Array(V2{{1, 2}}), (V3{{1, 2, 0}}));
    EXPECT_EQ(Operations::Vec3ToVec2Array(V3{{1, 2, 3}}), (V2{{1, 2}}));
    // The source still has its four points after all the edits above.
    EXPECT_EQ(a.size(), 4u);
}

TEST(Operations, MergeKeepsTheJointPointTwice) {
    // The shared point (1, 1) stays in both copies, so code walking the merged line meets a piece
    // of zero length there.
    EXPECT_EQ(Operations::MergeVectors(std::vector<V2>{{{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}}),
              (V2{{0, 0}, {1, 1}, {1, 1}, {2, 0}}));
    EXPECT_TRUE(Operations::MergeVectors(std::vector<V3>{}).empty());
}

TEST(Operations, AxisEdits) {
    EXPECT_EQ(Operations::ReplaceVector(glm::vec3(1, 2, 3), Axis::Y, 5), glm::vec3(1, 5, 3));
    // ModifyVector adds to the coordinate, 3 + (-1) = 2, whereas ReplaceVector sets it.
    EXPECT_EQ(Operations::ModifyVector(glm::vec3(1, 2, 3), Axis::Z, -1), glm::vec3(1, 2, 2));
    EXPECT_EQ(Operations::ModifyVector(glm::vec3(1, 2, 3), Axis::X, 1), glm::vec3(2, 2, 3));
    EXPECT_EQ(Operations::ReplaceVector(V3{{1, 2, 3}, {4, 5, 6}}, Axis::X, 0), (V3{{0, 2, 3}, {0, 5, 6}}));
    EXPECT_EQ(Operations::ModifyVector(V3{{1, 2, 3}}, Axis::Y, 1), (V3{{1, 3, 3}}));
}

TEST(Operations, FindIndexOfVectorMatchesWithinATinyDistance) {
    const V3 a = {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}};
    // Indices 1 and 2 hold the same point, and the lower one is returned.
    EXPECT_EQ(Operations::FindIndexOfVector({1, 1, 0}, a), 1);
    EXPECT_EQ(Operations::FindIndexOfVector({1.000001f, 1, 0}, a), 1);
    // An offset of 0.001 is already too far, and -1 reports that nothing matched.
    EXPECT_EQ(Operations::FindIndexOfVector({1.001f, 1, 0}, a), -1);
}

TEST(Operations, RotatePointAroundPivot) {
    // Angles are in degrees, and a positive turn about Y takes +X to -Z.
    ExpectNear(Operations::RotatePointAroundPivot({1, 0, 0}, {0, 0, 0}, {0, 90, 0}), {0, 0, -1});
    // The offset from the pivot, (1, 0, 0), turns to (0, 1, 0), and adding the pivot back gives
    // (1, 1, 0).
    ExpectNear(Operations::RotatePointAroundPivot({2, 0, 0}, {1, 0, 0}, {0, 0, 90}), {1, 1, 0});
    // Z first, then X: (1,0,0) -> (0,1,0) -> (0,0,1).
    ExpectNear(Operations::RotatePointAroundPivot({1, 0, 0}, {0, 0, 0}, {90, 0, 90}), {0, 0, 1});
}

TEST(Operations, CheckVectorNanReplacesNaNOnly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Operations::CheckVectorNan({nan, nan, nan}), glm::vec3(1999, 1999, 1999));
    const glm::vec3 kept = Operations::CheckVectorNan({1, inf, 3});
    EXPECT_EQ(kept.x, 1);
    // Infinity is not NaN and passes through, so a caller can't take the result to be finite.
    EXPECT_TRUE(std::isinf(kept.y));
}

TEST(Operations, GridsAndBack) {
    // Ten points don't fill a square: the grid takes 3 by 3 and the tenth point is dropped, which
    // is why the round trip returns nine.
    V3 ten(10);
    for (size_t i = 0; i < ten.size(); ++i) ten[i] = {float(i), float(10 * i), float(100 * i)};
    const FloatGrid y = Operations::VectorToMap(ten, Axis::Y);
    ASSERT_EQ(y.size(), 3u);
    ASSERT_EQ(y[0].size(), 3u);
    EXPECT_EQ(y[2][1], 50);  // input[1 * 3 + 2]
    const V3 back =
        Operations::MergeMapsToVector(Operations::VectorToMap(ten, Axis::X), y, Operations::VectorToMap(ten, Axis::Z));
    EXPECT_EQ(back, V3(ten.begin(), ten.begin() + 9));
    EXPECT_TRUE(Operations::VectorToMap({}, Axis::X).empty());

    const FloatGrid map = {{1, 2, 3}, {4, 5, 6}};  // 2 rows, 3 columns
    const V3 cells = Operations::MapToVector(map);
    ASSERT_EQ(cells.size(), 6u);
    // Cells are written column by column, so the index is column * rows + row. Row 1, column 2 is
    // at 5 and becomes x = row, y = value 6, z = column.
    EXPECT_EQ(cells[2 * 2 + 1], glm::vec3(1, 6, 2));
}

TEST(Operations, LinearOffsetModificationLengthFollowsTheRunningLength) {
    const V3 line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const V3 raised =
        Operations::LinearOffsetModificationLength(line, Axis::Y, LinearFunctionCalculator({0, 1}, {2, 2}));
    for (const glm::vec3& p : raised) EXPECT_FLOAT_EQ(p.y, 2);
    // The offset is looked up by length in line units, not by share, and continues past the
    // table's end at 1. It is measured on the line as passed in: lengths 0 to 3 give offsets 0 to
    // 3, while the raised line would be longer.
    const V3 ramp = Operations::LinearOffsetModificationLength(line, Axis::Y, LinearFunctionCalculator({0, 1}, {0, 1}));
    for (size_t k = 0; k < ramp.size(); ++k) EXPECT_FLOAT_EQ(ramp[k].y, float(k));
    const V3 wide = Operations::LinearOffsetModificationLength(line, Axis::Z, LinearFunctionCalculator({0, 3}, {1, 4}));
    // At length 3 the table gives 4, which is added to z = 0.
    EXPECT_EQ(wide.back(), glm::vec3(3, 0, 4));
}

}  // namespace
