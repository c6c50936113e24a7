/*
 * Checks the measured landing slope and the scene objects built from it. One test feeds short
 * hand-made lines straight to the measuring function, so the expected points can be read off the
 * input. The others build a complete hill through the fixture and compare its colliders and models
 * with the creators' own data, because the parts depend on one another: the slope starts at the
 * in-run's take-off point, and the addition takes its depth from the slope.
 */
#include "hill/build/create_collider_slope.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "hill/build/create_collider_addition.h"
#include "hill/build/create_collider_inrun.h"
#include "tests/hill/build/create_collider_fixture.h"
#include "tests/hill/sample_hills.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace {

TEST(SlopeGeometry, MeasureSlopeDataFindsTheBreakAndTheLowestPoint) {
    SlopeData sd;
    // Per metre the segments fall by 0, 1, 2, 0.5 and 0.5, so the break expected below, line[2],
    // is where the steepest one starts.
    const std::vector<glm::vec3> line = {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {3, -3, 0}, {4, -3.5f, 0}, {5, -4, 0}};
    SlopeGeometry::MeasureSlopeData(sd, line);
    EXPECT_EQ(sd.takeoffBase, line[0]);
    EXPECT_EQ(sd.lineFromTakeoff, line);
    EXPECT_EQ(sd.slopeBreakPoint, line[2]);
    // The last point never counts as the lowest.
    EXPECT_EQ(sd.lowestPoint, line[4]);
    // Direction and angle match the flat first segment. The two-point line further down falls 1
    // over 1 and gives +45, so a descent counts as a positive angle.
    EXPECT_EQ(sd.slopeDirection, glm::vec3(1, 0, 0));
    EXPECT_EQ(sd.slopeAngleDegrees, 0);

    SlopeGeometry::MeasureSlopeData(sd, {{0, 0, 0}, {1, -1, 0}});
    EXPECT_NEAR(sd.slopeAngleDegrees, 45, 1e-4f);

    // The same sd is used again, so a lone point must also clear the earlier results. As the last
    // point is left out there is no candidate for the lowest, and its height stays at infinity.
    SlopeGeometry::MeasureSlopeData(sd, {{3, 3, 0}});
    EXPECT_EQ(sd.slopeBreakPoint, glm::vec3(0));
    EXPECT_EQ(sd.lowestPoint.y, std::numeric_limits<float>::infinity());
}

TEST_F(CreateColliderTest, TheLandingLineCarriesTheCollisionBoxAndTheEndWalls) {
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true);
    CreateColliderSlope* slope = b.cc->Slope();
    const SlopeGeometry& g = slope->Geometry();
    EXPECT_EQ(b.Edge("Zjazd/Stok")->Points().size(), g.SD.line.size());
    auto* body = b.Find("Zjazd")->GetComponent<PolygonCollider2D>();
    EXPECT_FALSE(body->Enabled());
    EXPECT_TRUE(body->IsTrigger());
    EXPECT_FLOAT_EQ(b.Find("Zjazd")->transform.LocalPosition().y, 0.05f);
    // Points 0 and 1 are the foot and top of the wall before the hill; point 3 lies at the slope's
    // far end.
    const std::vector<glm::vec2>& walls = b.Edge("Zjazd/SlopeBorder")->Points();
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_FLOAT_EQ(walls[1].y - walls[0].y, 9999);
    EXPECT_FLOAT_EQ(walls[3].x, slope->GetSlopeXMax());
    // The wall before the hill stands behind the top of the in-run.
    EXPECT_LE(walls[0].x, b.cc->InRun()->BezierLine.front().x - 1.25f);
    EXPECT_EQ(slope->GetSlopeBreakPoint(glm::vec3(0)), slope->SD().slopeBreakPoint);
    EXPECT_EQ(slope->SD().takeoffBase.x, b.cc->InRun()->IRD.takeoffPoint.x);
    EXPECT_EQ(slope->GetModel3D(), b.cc->model_3d_tr->FindChild("HILL_3D/SLOPE_3D/SLOPENEW"));
    EXPECT_EQ(slope->GetModel3D()->Tag(), "Slope");
}

TEST_F(CreateColliderTest, AnUnsetAdditionGetsOnlyAnEmptyLine) {
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true);
    EXPECT_FALSE(b.cc->Addition()->IsValid());
    EXPECT_TRUE(b.Edge("Dodatek/Snieg")->Points().empty());
    EXPECT_TRUE(b.Find("Dodatek")->GetComponent<PolygonCollider2D>()->Points().empty());
    EXPECT_EQ(b.cc->model_3d_tr->FindChild("HILL_3D/ADDITION_3D")->transform.ChildCount(), 0u);
}

TEST_F(CreateColliderTest, ASetAdditionFollowsTheSlopesWidth) {
    HillData hill = ProfiledHill();
    hill.construction.bezier_addition_v = BezierPoints{{100, -60}, {110, -62}, {150, -70}, {140, -68}};
    const BuiltHill b = BuiltHill::Make(hill, {}, true);
    CreateColliderAddition* addition = b.cc->Addition();
    ASSERT_TRUE(addition->IsValid());
    EXPECT_EQ(b.Find("Dodatek")->GetComponent<PolygonCollider2D>()->Points().size(), addition->AdditionWhole.size());
    for (const glm::vec3& p : addition->AdditionWhole) {
        // The z of an outline point is the slope's depth at that same point, so the addition joins
        // the slope without a step at its sides.
        EXPECT_FLOAT_EQ(p.z, b.cc->Slope()->GetSlopeDepthOnPoint(p));
    }
    ASSERT_NE(addition->GetModel3D(), nullptr);
    EXPECT_EQ(addition->GetModel3D()->Name(), "ADDITIONNEW");
    EXPECT_EQ(addition->GetModel3D()->Tag(), "Slope");
    EXPECT_EQ(b.Find("Dodatek/Snieg")->transform.LocalPosition(), glm::vec3(0, 0.04f, 0));
}

}  // namespace
