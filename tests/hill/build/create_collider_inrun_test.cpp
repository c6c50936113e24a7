/*
 * Builds whole hills through BuiltHill and checks what the in-run part leaves behind: ice
 * materials, marker positions, the gate bar, collider states and the 3D model. The tests look
 * objects up by their path under the construction and compare them with the in-run's own results,
 * such as IRD and Geometry, so names and hierarchy are part of what is checked. The fixture
 * chooses render mode and model quality before a hill is built, because both the drawn and the
 * undrawn case are covered.
 */
#include "hill/build/create_collider_inrun.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "hill/build/set_position.h"
#include "tests/hill/build/create_collider_fixture.h"
#include "tests/hill/sample_hills.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace {

TEST(CreateColliderInrun, TrackPicksTheIceMaterial) {
    const struct {
        int track;
        const char* path;
    } cases[] = {{0, "Materials inrun/Ice normal"},
                 {1, "Materials inrun/Ice fast"},
                 {2, "Materials inrun/Ice slow"},
                 {7, "Materials inrun/Ice slow"},
                 {-1, "Materials inrun/Ice slow"}};
    for (const auto& c : cases) EXPECT_EQ(CreateColliderInrun::TrackMaterialPath(c.track), c.path) << c.track;
    // Fast ice slides better than normal ice, which slides better than slow ice.
    const auto fast = PhysicsMaterial2D::Load("Materials inrun/Ice fast");
    const auto normal = PhysicsMaterial2D::Load("Materials inrun/Ice normal");
    const auto slow = PhysicsMaterial2D::Load("Materials inrun/Ice slow");
    // Stops the test here if a material did not load, since the comparisons below dereference all
    // three.
    ASSERT_TRUE(fast && normal && slow);
    EXPECT_LT(fast->friction, normal->friction);
    EXPECT_LT(normal->friction, slow->friction);
}

TEST_F(CreateColliderTest, TheSlidingLineAndTheBodyGetTheTracksIce) {
    HillData hill = ProfiledHill();
    hill.inrun.track = 1;
    const BuiltHill b = BuiltHill::Make(hill, {}, true);
    const auto expected = PhysicsMaterial2D::Load("Materials inrun/Ice fast");
    EXPECT_EQ(b.Edge("Najazd/Tor")->SharedMaterial(), expected);
    EXPECT_EQ(b.Find("Najazd")->GetComponent<PolygonCollider2D>()->SharedMaterial(), expected);
    // The sliding line lies 4 cm above the drawn profile.
    EXPECT_EQ(b.Find("Najazd/Tor")->transform.LocalPosition(), glm::vec3(0, 0.04f, 0));
}

TEST_F(CreateColliderTest, MarkersStandWhereTheInRunPutsThem) {
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true);
    CreateColliderInrun* inRun = b.cc->InRun();
    // Copied once so that the markers below are all measured from the same take-off point.
    const glm::vec3 takeoff = inRun->IRD.takeoffPoint;
    EXPECT_NEAR(glm::distance(b.Find("Najazd/Prog")->transform.Position(), takeoff), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(b.Find("Najazd/BounceController")->transform.Position(), takeoff), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(b.Find("Najazd/CameraSwitchTRS3")->transform.Position(), takeoff - glm::vec3(0, 10, 0)),
                0, 1e-4f);

    Transform& takeOff = b.Find("Najazd/Take-Off")->transform;
    EXPECT_NEAR(glm::distance(takeOff.Position(), takeoff + glm::vec3(0.85f, 0, 0)), 0, 1e-4f);
    const glm::vec3 along = takeOff.Rotation() * glm::vec3(1, 0, 0);
    // Turning the x axis by the marker's rotation gives its direction, and atan2 the angle in
    // radians; 57.29578 converts it to degrees, the unit of takeoffAngle.
    EXPECT_NEAR(std::atan2(along.y, along.x) * 57.29578f, inRun->IRD.takeoffAngle, 1e-3f);
    const glm::vec3 across = b.Find("Najazd/CameraSwitchTRS3")->transform.Rotation() * glm::vec3(0, 1, 0);
    // The marker's own y axis must lie along world x, which means it stands a quarter turn round.
    EXPECT_NEAR(across.x, 1, 1e-5f);

    // The gate stands at the gate length along the in-run, the jumper 0.77 m above it.
    const glm::vec3 gate = b.Find("Najazd/InitialPosition")->transform.Position();
    // The length is read from the record the builder holds, and GetLengthPoint turns it into a
    // point on the in-run.
    const glm::vec2 expectedGate = inRun->GetLengthPoint(b.cc->HD().inrun.gate_length);
    EXPECT_NEAR(glm::distance(glm::vec2(gate), expectedGate), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(inRun->GetInitialPosition(), gate), 0.77f, 1e-3f);
    // A distance has no sign, so the height is compared as well to show that the jumper is above
    // the gate and not below it.
    EXPECT_GT(inRun->GetInitialPosition().y, gate.y);
    EXPECT_NEAR(glm::distance(b.Find("Najazd/CameraSwitchTRS2")->transform.Position(), inRun->GetInRunPoint(0.35f)), 0,
                1e-4f);
    // "Meta" stands on the end of the main landing segment; the slope's parts then rise by 5 cm.
    const glm::vec2 meta = glm::vec2(150, -70) + glm::vec2(b.cc->HD().construction.GetBezierOffset(true, false));
    EXPECT_NEAR(glm::distance(glm::vec2(b.Find("Zjazd/Meta")->transform.Position()), meta + glm::vec2(0, 0.05f)), 0,
                1e-3f);
}

TEST_F(CreateColliderTest, TheGateBarHangsUnderTheGateAndHidesTheGatePicture) {
    HillData hill = ProfiledHill();
    hill.inrun.gate_depth = 2;
    const BuiltHill b = BuiltHill::Make(hill, {}, true);
    GameObject* belka = b.Find("Najazd/InitialPosition/BELKA");
    ASSERT_NE(belka, nullptr);
    EXPECT_NE(belka->FindChild("STOJAK"), nullptr);
    // A gate depth above 1 makes a bar as long as the track is wide.
    EXPECT_NEAR(belka->transform.LocalPosition().z, -hill.inrun.depth / 2, 1e-5f);
    EXPECT_EQ(belka->Layer(), LayerMask::NameToLayer("Hill_Objects"));
    // The layer is checked on the child as well, because setting it on the bar alone would leave
    // the stand on another layer.
    EXPECT_EQ(belka->FindChild("STOJAK")->Layer(), LayerMask::NameToLayer("Hill_Objects"));
    // The picture is hidden by scaling it to zero; the object stays in the hierarchy and can still
    // be found by its path.
    EXPECT_EQ(b.Find("Najazd/InitialPosition/GateImage")->transform.LocalScale(), glm::vec3(0));
}

TEST_F(CreateColliderTest, TheWholeInRunBodyCollidesOnlyDuringSimulatedJumps) {
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true);
    CreateColliderInrun* inRun = b.cc->InRun();
    auto* body = b.Find("Najazd")->GetComponent<PolygonCollider2D>();
    // The body starts switched off, and SwitchPC2DForSimulation turns it on and off again. Its
    // points are filled in regardless, as the size check below shows.
    EXPECT_FALSE(body->Enabled());
    inRun->SwitchPC2DForSimulation(true);
    EXPECT_TRUE(body->Enabled());
    inRun->SwitchPC2DForSimulation(false);
    EXPECT_FALSE(body->Enabled());
    EXPECT_EQ(body->Points().size(), inRun->Geometry().polygon.size());
    // The left side is a static member, one value for the whole class, and must agree with the
    // in-run just built.
    EXPECT_EQ(CreateColliderInrun::InRunLongWithTop, inRun->Geometry().InRunLongWithTop);
    EXPECT_EQ(inRun->GetModel3D(), b.cc->model_3d_tr->FindChild("HILL_3D/INRUN_3D/NAJAZD_3D"));
}

TEST_F(CreateColliderTest, TheGateDecorationTakesItsPlaceWhenItStarts) {
    GameObject* decoration = GameObject::Create("ShitGate", GameObject::Create("InitialPosition"));
    decoration->AddComponent<SetPositionShitGate>();
    // The decoration moves only when its component starts, which takes a frame; before that it
    // keeps the position it was created with.
    engine->RunFrame();
    EXPECT_EQ(decoration->transform.LocalPosition(), glm::vec3(0, -2.4f, 0.07f));
}

class HeadlessInRunTest : public CreateColliderTest {
protected:
    // Cleared in the constructor because SetUp reads the flag to decide whether to add the
    // renderer; a test body would be too late.
    HeadlessInRunTest() { framesDrawn = false; }
};

TEST_F(HeadlessInRunTest, WhereNoFrameIsDrawnTheInRunTakesItsCollidersButNoMeshes) {
    const BuiltHill headless = BuiltHill::Make(ProfiledHill(), {}, true);
    EXPECT_EQ(headless.cc->model_3d_tr->FindChild("HILL_3D/INRUN_3D")->transform.ChildCount(), 0u);
    EXPECT_EQ(headless.cc->InRun()->GetModel3D(), nullptr);

    // Added after the first hill is built, so one test holds a hill made without drawing and one
    // made with it, from the same data.
    engine->AddModule<DrawingRenderer>();
    const BuiltHill drawn = BuiltHill::Make(ProfiledHill(), {}, true);
    EXPECT_GT(drawn.cc->model_3d_tr->FindChild("HILL_3D/INRUN_3D")->transform.ChildCount(), 1u);
    for (const BuiltHill* b : {&headless, &drawn}) {
        // The flat in-run gives way to the body either way.
        EXPECT_FALSE(b->Find("Najazd")->GetComponent<MeshRenderer>()->Enabled());
    }
    // The collider points must match exactly, so that a jump meets the same in-run whether or not
    // frames are drawn.
    EXPECT_EQ(headless.Edge("Najazd/Tor")->Points(), drawn.Edge("Najazd/Tor")->Points());
    EXPECT_EQ(headless.Find("Najazd")->GetComponent<PolygonCollider2D>()->Points(),
              drawn.Find("Najazd")->GetComponent<PolygonCollider2D>()->Points());
}

}  // namespace
