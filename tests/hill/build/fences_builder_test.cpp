/*
 * Checks the fences built along one shared hill model: which sides come out, how high and how far
 * out their meshes stand, how far along the slope they run, and when none is built. Each test
 * fills in a FenceProperties, passes it through Build to FencesBuilder::AddFence and reads the
 * returned parent with its child meshes. The hill model is only read, so the tests do not depend
 * on their order.
 */
#include "hill/build/fences_builder.h"
#include "hill/build/hill_model_builder.h"
#include "tests/hill/sample_hills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The static is built on the first call and lives until the program ends, so the references handed
// to AddFence stay valid and later tests reuse the same model.
const BuiltHillModel& Fixture() {
    static const BuiltHillModel model = HillModelBuilder::Build(LargeHillFixture(), {}, {});
    return model;
}

FenceProperties EnabledFence(int side) {
    FenceProperties fence;
    fence.enabled = 1;
    fence.side = side;
    return fence;
}

std::optional<DecorationObject> Build(const FenceProperties& fence, HillLoader::BezierType type, bool flat = false) {
    return FencesBuilder::AddFence(fence, type, Fixture().inRun, Fixture().slope, 3, flat);
}

// A fence for side 2 is still named FENCE1 although its z scale is -1, so the scale, not the name,
// tells a mirrored fence from a built one.
TEST(FencesBuilder, SidesGiveTheBuiltAndTheMirroredFence) {
    struct Case {
        int side;
        std::vector<std::string> names;
        std::vector<float> scalesZ;
    };
    for (const Case& c :
         {Case{0, {"FENCE1", "FENCE2"}, {1, -1}}, Case{1, {"FENCE1"}, {1}}, Case{2, {"FENCE1"}, {-1}}}) {
        const std::optional<DecorationObject> parent = Build(EnabledFence(c.side), HillLoader::BezierType::NAJAZD);
        ASSERT_TRUE(parent.has_value());
        EXPECT_EQ(parent->name, "FENCE PARENT");
        std::vector<std::string> names;
        std::vector<float> scales;
        for (const DecorationObject& child : parent->children) {
            names.push_back(child.name);
            scales.push_back(child.localScale.z);
            EXPECT_EQ(child.tag, "Fence");
            EXPECT_FLOAT_EQ(child.localPosition.y, 0.001f);
        }
        EXPECT_EQ(names, c.names) << c.side;
        EXPECT_EQ(scales, c.scalesZ) << c.side;
    }
}

TEST(FencesBuilder, AnInRunFenceFromTheStartNeverRisesAboveIt) {
    FenceProperties fence = EnabledFence(1);
    fence.height_start = 3;
    fence.height_end = 3;
    const std::optional<DecorationObject> parent = Build(fence, HillLoader::BezierType::NAJAZD);
    ASSERT_TRUE(parent.has_value());
    float top = -1e9f;
    for (const glm::vec3& v : parent->children[0].mesh.vertices) top = std::max(top, v.y);
    EXPECT_LE(top, Fixture().inRun.InRun.front().y + 0.0011f);
    // This lower bound also fails when the mesh has no vertices, as top then keeps its starting
    // value of -1e9.
    EXPECT_GT(top, Fixture().inRun.InRun.front().y - 0.01f);
}

TEST(FencesBuilder, AnInRunFenceStandsJustOutsideTheTrack) {
    const std::optional<DecorationObject> parent = Build(EnabledFence(1), HillLoader::BezierType::NAJAZD);
    ASSERT_TRUE(parent.has_value());
    float minZ = 1e9f, maxZ = -1e9f;
    for (const glm::vec3& v : parent->children[0].mesh.vertices) {
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
    }
    // In mesh space the fence is 0.2 deep, from z 1.3 to 1.5.
    EXPECT_NEAR(minZ, 1.5f - 0.2f, 1e-4f);
    EXPECT_NEAR(maxZ, 1.5f, 1e-4f);
}

TEST(FencesBuilder, ASlopeFenceWithAnOpenEndRunsToTheEndOfItsLine) {
    for (int alignTo : {0, 1}) {
        FenceProperties fence = EnabledFence(1);
        fence.alignTo = alignTo;
        fence.offset_start = 5;
        const std::optional<DecorationObject> parent = Build(fence, HillLoader::BezierType::ZJAZD);
        ASSERT_TRUE(parent.has_value());
        float minX = 1e9f, maxX = -1e9f;
        for (const glm::vec3& v : parent->children[0].mesh.vertices) {
            // One NaN or infinity makes the whole sum non-finite, so a single check covers three
            // coordinates. It has to come before std::min and std::max, which would silently skip
            // a NaN here.
            ASSERT_TRUE(std::isfinite(v.x + v.y + v.z));
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
        }
        EXPECT_NEAR(maxX, Fixture().slope.SlopeLong.back().x, 1e-3f);
        EXPECT_GT(minX, Fixture().slope.SlopeLong.front().x);
    }
}

// Each half breaks one condition only: first a disabled fence on a model that is not flat, then an
// enabled fence on a flat one. Either alone is enough to get no parent object.
TEST(FencesBuilder, DisabledOrFlatModelGivesNoFence) {
    FenceProperties disabled = EnabledFence(0);
    disabled.enabled = 0;
    EXPECT_FALSE(Build(disabled, HillLoader::BezierType::NAJAZD).has_value());
    EXPECT_FALSE(Build(EnabledFence(0), HillLoader::BezierType::ZJAZD, true).has_value());
}

}  // namespace
