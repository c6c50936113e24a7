/*
 * Checks stairs at two levels: GetStairs, which turns a line into step corners, and AddStairs,
 * which makes named and tagged meshes from settings and an in-run. The first is tested on short
 * lines whose corners can be worked out by hand, the second on the geometry of the large sample
 * hill. EnabledStairs gives the common settings, and single tests change the fields they are
 * about.
 */
#include "hill/build/stairs_builder.h"
#include "hill/build/hill_model_builder.h"
#include "hill/geometry/profile_geometry.h"
#include "tests/hill/sample_hills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The model is built once and kept, but each caller gets its own copy of the in-run.
InRunGeometry FixtureInRun() {
    static const BuiltHillModel model = HillModelBuilder::Build(LargeHillFixture(), {}, {});
    return model.inRun;
}

// Offsets keep their defaults, which is what the open end test relies on.
StairsProperties EnabledStairs(int side) {
    StairsProperties stairs;
    stairs.enabled = 1;
    stairs.side = side;
    stairs.height_start = 0.5f;
    return stairs;
}

// Points fall at 0, 1, 2 and 3 m and the last half metre gets no step. Each step after the start
// adds a corner and the next point, so 4 points give 2 * 4 - 1 = 7 entries; on a level line the
// two coincide, hence the pairs.
TEST(StairsBuilder, StepsOfOneMetreOnThreeAndAHalfMetres) {
    const std::vector<glm::vec3> line = {{0, 0, 0}, {3.5f, 0, 0}};
    const std::vector<glm::vec3> steps = StairsBuilder::GetStairs(line, 1);
    const std::vector<glm::vec3> expected = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0},
                                             {2, 0, 0}, {3, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(steps, expected);
}

TEST(StairsBuilder, EachStepRunsAlongXThenToTheNextPointOfTheLine) {
    // A 45 degree line: step points every metre along it.
    const float d = std::sqrt(0.5f);
    const std::vector<glm::vec3> steps = StairsBuilder::GetStairs({{0, 0, 0}, {2, -2, 0}}, 1);
    // The line is about 2.83 m long, so points lie at 0, 1 and 2 m, giving 2 * 3 - 1 = 5 entries.
    // The corner goes a full metre along x, past the next point, which is only about 0.71 m away
    // in x.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_NEAR(steps[1].x, 1, 1e-5f);
    EXPECT_NEAR(steps[1].y, 0, 1e-5f);
    EXPECT_NEAR(steps[2].x, d, 1e-5f);
    EXPECT_NEAR(steps[2].y, -d, 1e-5f);
}

TEST(StairsBuilder, StepPointsAreBounded) {
    // A step of zero would never get along the line, so only the cap on points ends the walk; N
    // points again give 2N - 1 entries.
    EXPECT_EQ(StairsBuilder::GetStairs({{0, 0, 0}, {1, 0, 0}}, 0).size(), 2u * StairsBuilder::MaxStepPoints - 1);
}

TEST(StairsBuilder, SidesGiveTheBuiltAndTheMirroredStairs) {
    const InRunGeometry inRun = FixtureInRun();
    struct Case {
        int side;
        std::vector<std::string> names;
    };
    // Side 0 gives both stairs in this order, 1 only the built ones and 2 only the mirrored ones,
    // whose z scale is -1.
    for (const Case& c : {Case{0, {"STAIRS1", "STAIRS2"}}, Case{1, {"STAIRS1"}}, Case{2, {"STAIRS2"}}}) {
        const std::optional<DecorationObject> parent = StairsBuilder::AddStairs(EnabledStairs(c.side), inRun, 3, false);
        ASSERT_TRUE(parent.has_value());
        EXPECT_EQ(parent->name, "STAIRS PARENT");
        std::vector<std::string> names;
        for (const DecorationObject& child : parent->children) {
            names.push_back(child.name);
            EXPECT_EQ(child.tag, "Stairs");
            EXPECT_FLOAT_EQ(child.localPosition.y, 0.0001f);
            EXPECT_FLOAT_EQ(child.localScale.z, child.name == "STAIRS2" ? -1.0f : 1.0f);
            EXPECT_FALSE(child.mesh.Empty());
        }
        EXPECT_EQ(names, c.names) << c.side;
    }
}

TEST(StairsBuilder, AnOpenEndRunsToTheEndOfTheInRunAndEndsAtTheTracksEdge) {
    const InRunGeometry inRun = FixtureInRun();
    const std::optional<DecorationObject> parent = StairsBuilder::AddStairs(EnabledStairs(1), inRun, 3, false);
    ASSERT_TRUE(parent.has_value());
    float maxX = -1e9f, maxZ = -1e9f, minZ = 1e9f;
    for (const glm::vec3& v : parent->children[0].mesh.vertices) {
        maxX = std::max(maxX, v.x);
        maxZ = std::max(maxZ, v.z);
        minZ = std::min(minZ, v.z);
    }
    // The tolerance is wide enough for a last step that stops a little short of the end.
    EXPECT_NEAR(maxX, inRun.InRun.back().x, 0.5f);
    // Half of the 3 passed in is the tracks' edge at 1.5. The stairs start 0.001 inside it and are
    // 1 wide, so they span z from 0.499 to 1.499.
    EXPECT_NEAR(maxZ, 1.5f - 0.001f, 1e-4f);
    EXPECT_NEAR(minZ, 1.5f - 1 - 0.001f, 1e-4f);
}

TEST(StairsBuilder, ClosedStairsReachBelowTheSteps) {
    const InRunGeometry inRun = FixtureInRun();
    StairsProperties open = EnabledStairs(1);
    open.offset_start = 10;
    open.offset_end = 20;
    // Copied after the offsets are set, so both stairs cover the same stretch and differ only in
    // type.
    StairsProperties closed = open;
    closed.type = 1;
    // Use it only with settings that do give stairs, since it reads the parent's first child
    // straight away.
    auto lowest = [&](const StairsProperties& s) {
        const std::optional<DecorationObject> parent = StairsBuilder::AddStairs(s, inRun, 3, false);
        float y = 1e9f;
        for (const glm::vec3& v : parent->children.at(0).mesh.vertices) y = std::min(y, v.y);
        return y;
    };
    EXPECT_LT(lowest(closed), lowest(open) - 0.5f);
}

// Side 0 asks for both stairs, yet either a cleared enabled field or a true last argument must
// leave no parent object behind.
TEST(StairsBuilder, DisabledOrFlatModelGivesNoStairs) {
    const InRunGeometry inRun = FixtureInRun();
    StairsProperties disabled = EnabledStairs(0);
    disabled.enabled = 0;
    EXPECT_FALSE(StairsBuilder::AddStairs(disabled, inRun, 3, false).has_value());
    EXPECT_FALSE(StairsBuilder::AddStairs(EnabledStairs(0), inRun, 3, true).has_value());
}

}  // namespace
