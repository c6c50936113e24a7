/*
 * Checks the side shapes built along an in-run, from the outline arithmetic up to the finished
 * objects. Shape makes the settings, FixtureInRun supplies one shared geometry, and AddSide turns
 * both into a SIDE PARENT holding SIDE objects, whose own children carry the meshes. The tests of
 * GetPosition, PositionsCount and TriangleFactor need no geometry and cover the numbers by
 * themselves.
 */
#include "hill/build/side_shapes_builder.h"
#include "hill/build/hill_model_builder.h"
#include "tests/hill/sample_hills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using SideShape = CreateCollider::SideShape;

// The model is built on the first call and kept for the whole run, so the returned reference stays
// valid and later tests don't pay for another build.
const InRunGeometry& FixtureInRun() {
    static const BuiltHillModel model = HillModelBuilder::Build(LargeHillFixture(), {}, {});
    return model.inRun;
}

// Side defaults to 1, which keeps only the built copy, so tests that don't care about mirroring
// find a single SIDE object.
SideShapeProperties Shape(SideShape kind, int line, int quantity, int side = 1) {
    SideShapeProperties shape;
    shape.enabled = 1;
    shape.side = side;
    shape.side_shapes = static_cast<int>(kind);
    shape.side_shape_line = line;
    shape.side_shapes_quantity = quantity;
    return shape;
}

// The first number is the height and the second the sideways offset. With five points on a height
// of 6 they stand 1.5 apart, at offsets 0, 0.6, 0.8, 0.6 and 0 for a width of 1.2.
TEST(SideShapesBuilder, OutlinePositionsRiseEvenlyAndBulgeInTheMiddle) {
    const float w = 1.2f, H = 6;
    struct Case {
        int count;
        std::vector<float> offsets;
    };
    for (const Case& c : {Case{2, {0, 0}}, Case{3, {0, w / 2, 0}}, Case{4, {0, w / 2, w / 2, 0}},
                          Case{5, {0, w / 2, 2 * w / 3, w / 2, 0}}}) {
        for (int i = 0; i < c.count; ++i) {
            const std::array<float, 2> p = SideShapesBuilder::GetPosition(w, H, c.count, i);
            EXPECT_NEAR(p[0], H / (c.count - 1) * i, 1e-5f) << c.count << " " << i;
            EXPECT_NEAR(p[1], c.offsets[i], 1e-5f) << c.count << " " << i;
        }
    }
}

TEST(SideShapesBuilder, PositionsCountByKind) {
    struct Case {
        SideShape kind;
        int line;
        int quantity;
        int positions;
    };
    for (const Case& c : {Case{SideShape::RECTANGLES, 1, 3, 6}, Case{SideShape::TRIANGLES_UP_2, 1, 3, 4},
                          Case{SideShape::TRIANGLES_DOWN_5, 0, 0, 2}, Case{SideShape::FLAT, 0, 5, 1},
                          Case{SideShape::FLAT, 1, 1, 2}, Case{SideShape::FLAT, 1, 4, 4}}) {
        EXPECT_EQ(SideShapesBuilder::PositionsCount(Shape(c.kind, c.line, c.quantity)), c.positions)
            << static_cast<int>(c.kind) << " " << c.quantity;
    }
    EXPECT_EQ(SideShapesBuilder::TriangleFactor(SideShape::TRIANGLES_DOWN_4), 6.75f);
    EXPECT_EQ(SideShapesBuilder::TriangleFactor(SideShape::TRIANGLES_UP_5), -4.0f);
}

TEST(SideShapesBuilder, RectanglesLeaveGapsBetweenThem) {
    const std::optional<DecorationObject> parent =
        SideShapesBuilder::AddSide(Shape(SideShape::RECTANGLES, 1, 3), 0, FixtureInRun(), 3, false);
    ASSERT_TRUE(parent.has_value());
    EXPECT_EQ(parent->name, "SIDE PARENT");
    ASSERT_EQ(parent->children.size(), 1u);
    const DecorationObject& side = parent->children[0];
    EXPECT_EQ(side.name, "SIDE");
    EXPECT_EQ(side.tag, "Side");
    ASSERT_EQ(side.children.size(), 3u);
    for (const DecorationObject& part : side.children) {
        EXPECT_EQ(part.name, "SIDEpart");
        EXPECT_EQ(part.tag, "Side");
        // Half of the 3 passed to AddSide, on the negative side.
        EXPECT_FLOAT_EQ(part.localPosition.z, -1.5f);
        // One infinite or NaN coordinate spoils the sum, so a single test covers the three.
        for (const glm::vec3& v : part.mesh.vertices) ASSERT_TRUE(std::isfinite(v.x + v.y + v.z));
    }
}

// With one position there is no pair to span a section between, so the SIDE object is still made
// but stays without parts.
TEST(SideShapesBuilder, AFlatShapeOnAFlatLineIsEmpty) {
    const std::optional<DecorationObject> parent =
        SideShapesBuilder::AddSide(Shape(SideShape::FLAT, 0, 3), 0, FixtureInRun(), 3, false);
    ASSERT_TRUE(parent.has_value());
    ASSERT_EQ(parent->children.size(), 1u);
    EXPECT_TRUE(parent->children[0].children.empty());
}

TEST(SideShapesBuilder, ASingleConvexSectionReachesDepthEndFurtherOut) {
    SideShapeProperties shape = Shape(SideShape::FLAT, 1, 1);
    shape.depth_start = 1;
    shape.depth_end = 1;
    const std::optional<DecorationObject> parent = SideShapesBuilder::AddSide(shape, 0, FixtureInRun(), 3, false);
    ASSERT_TRUE(parent.has_value());
    const DecorationObject& side = parent->children.at(0);
    ASSERT_EQ(side.children.size(), 1u);
    // The starting values lie far outside the shape, so the first vertex replaces them both.
    float minZ = 1e9f, maxZ = -1e9f;
    for (const glm::vec3& v : side.children[0].mesh.vertices) {
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
    }
    // Inner outline at 0.01 past the line, the outer one depth_end further out plus the depth.
    EXPECT_NEAR(maxZ, 0.01f, 1e-4f);
    // With both depths at 1 the farthest vertex is expected at z = -2.
    EXPECT_NEAR(minZ, -(shape.depth_end + shape.depth_end), 1e-4f);
}

TEST(SideShapesBuilder, SidesKeepTheBuiltOrTheMirroredCopy) {
    struct Case {
        int side;
        std::vector<float> scalesZ;
    };
    // Side 0 keeps both copies, 1 the built one and 2 the mirrored one, told apart by a z scale of
    // 1 or -1. The vectors are compared in order, so the built copy must come first.
    for (const Case& c : {Case{0, {1, -1}}, Case{1, {1}}, Case{2, {-1}}}) {
        const std::optional<DecorationObject> parent =
            SideShapesBuilder::AddSide(Shape(SideShape::TRIANGLES, 1, 3, c.side), 2, FixtureInRun(), 3, false);
        ASSERT_TRUE(parent.has_value());
        std::vector<float> scales;
        for (const DecorationObject& child : parent->children) {
            EXPECT_EQ(child.name, "SIDE");
            EXPECT_EQ(child.children.size(), 3u);
            scales.push_back(child.localScale.z);
        }
        EXPECT_EQ(scales, c.scalesZ) << c.side;
    }
}

// Two separate reasons give no parent at all: settings that are switched off, and a true last
// argument even when the settings are on.
TEST(SideShapesBuilder, DisabledOrFlatModelGivesNothing) {
    SideShapeProperties disabled = Shape(SideShape::TRIANGLES, 1, 3);
    disabled.enabled = 0;
    EXPECT_FALSE(SideShapesBuilder::AddSide(disabled, 0, FixtureInRun(), 3, false).has_value());
    EXPECT_FALSE(SideShapesBuilder::AddSide(Shape(SideShape::TRIANGLES, 1, 3), 0, FixtureInRun(), 3, true).has_value());
}

}  // namespace
