// Each profile point dragged by an injected touch through the camera: the limits keep it on its
// side of the points that bound it, and the release runs the controller's refresh cycle, asking
// for new test jumps only when an in-run point moved.
#include "tests/creator/points/points_fixture.h"

namespace {

using P = PointType;

// The test hill's points in the creator object (model point + origin (0, 70)):
// IR1 (-80, 115), IR2 (-40, 90), IR3 (0, 70), IR4 (-8, 71.5), IRB (-30, 50),
// SL1 (0, 67.5), SL2 (40, 65), SL3 (150, 0), SL4 (110, 0),
// CL1 (-60, 100), CL2 (-50, 90), CL3 (-30, 80), CL4 (-20, 70).
struct DragCase {
    const char* name;
    PointType point;
    glm::vec2 delta;
    glm::vec2 expected;
    bool movesInRun;
};

const DragCase Cases[] = {
    {"in-run start stops at its handle", P::IR1, {100, 0}, {-40, 115}, true},
    {"in-run start moves freely leftwards and up", P::IR1, {-10, 5}, {-90, 120}, true},
    {"in-run start handle stops at the start", P::IR2, {-100, 0}, {-80, 90}, true},
    {"take-off edge stops at its handle", P::IR3, {-20, 0}, {-8, 70}, true},
    {"in-run end handle stops at the take-off edge", P::IR4, {20, 0}, {0, 71.5f}, true},
    // 0.01 m left of and below the take-off edge.
    {"in-run base stays below and left of the edge", P::IRB, {50, 50}, {-0.01f, 69.99f}, true},
    {"slope start stops at its handle", P::SL1, {100, 0}, {40, 67.5f}, false},
    {"slope start handle stops at the start", P::SL2, {-100, 0}, {0, 65}, false},
    {"slope end stops at its handle", P::SL3, {-100, 0}, {110, 0}, false},
    {"slope end handle stops at the end", P::SL4, {100, 0}, {150, 0}, false},
    // 5 m after the take-off edge.
    {"column second end stops after the edge", P::CL2, {100, 0}, {5, 90}, false},
    {"second column's second end too", P::CL4, {100, 0}, {5, 70}, false},
    // IR1.x - 5.001 = -85.001.
    {"column first end stops before the in-run start", P::CL1, {-100, 0}, {-85.001f, 100}, false},
    {"column first end stops at its second end", P::CL1, {100, 0}, {-50, 100}, false},
    {"second column's first end stops at its second", P::CL3, {100, -3}, {-20, 77}, false},
    {"column second end stops at its first end", P::CL2, {-100, 0}, {-60, 90}, false},
};

class DragRules : public PointsSceneTest {
protected:
    void SetUp() override {
        PointsSceneTest::SetUp();
        points->SwitchPointsVisibility(false, false);
        engine->RunFrames(1);
    }
};

TEST_F(DragRules, EachPointKeepsItsSideOfTheLimitingPoints) {
    for (const DragCase& c : Cases) {
        SCOPED_TRACE(c.name);
        Hill() = PointsTestHill();
        points->SetPointsPositionsOnStart();
        controller->refreshes.clear();
        Drag(c.point, c.delta);
        EXPECT_NEAR(Local(c.point).x, c.expected.x, 2e-3f);
        EXPECT_NEAR(Local(c.point).y, c.expected.y, 2e-3f);
        ASSERT_EQ(controller->refreshes.size(), 1u);
        EXPECT_TRUE(controller->refreshes[0].fromPoints);
        EXPECT_EQ(controller->refreshes[0].refreshSimulation, c.movesInRun);
        EXPECT_FALSE(Point(c.point)->clicked);
        EXPECT_FALSE(Point(c.point)->haveToRefreshSimulation);
    }
}

TEST_F(DragRules, TheModelChangesOnlyOnRelease) {
    const HillData before = Hill();
    Drag(P::SL2, {10, -4}, false);
    EXPECT_TRUE(Point(P::SL2)->clicked);
    EXPECT_NEAR(Local(P::SL2).x, 50, 2e-3f);
    EXPECT_EQ(Hill().construction.bezier_slope_v, before.construction.bezier_slope_v);
    // The handle line follows during the drag.
    const auto line = Point(P::SL1)->Line()->Positions();
    EXPECT_NEAR(line[1].x, 50, 2e-3f);
    EXPECT_NEAR(line[1].y, 61, 2e-3f);

    Input::InjectTouch(0, TouchPhase::ENDED, ScreenOf(points->GetPointTransform(P::SL2)->Position()));
    engine->RunFrames(1);
    EXPECT_NEAR((*Hill().construction.bezier_slope_v)[1].x, 50, 2e-3f);
    EXPECT_NEAR((*Hill().construction.bezier_slope_v)[1].y, -9, 2e-3f);
}

TEST_F(DragRules, PressingHighlightsThePointAndReleasingLeavesItFocused) {
    Drag(P::SL2, {1, 0}, false);
    PointManager* pressed = Point(P::SL2);
    EXPECT_EQ(pressed->GetComponent<MeshRenderer>()->GetMaterial()->color, glm::vec4(1, 1, 1, 0.6f));
    EXPECT_EQ(pressed->SpriteOrder(), 5);
    Input::InjectTouch(0, TouchPhase::ENDED, ScreenOf(pressed->GetTransform().Position()));
    engine->RunFrames(1);
    EXPECT_EQ(pressed->GetComponent<MeshRenderer>()->GetMaterial()->color, glm::vec4(0.7f, 0.7f, 0.7f, 0.6f));
    EXPECT_FLOAT_EQ(pressed->GetTransform().LocalPosition().z, -0.001f);

    // The next press on another point puts every point back to its own look and depth.
    Drag(P::SL4, {1, 0});
    EXPECT_EQ(pressed->GetComponent<MeshRenderer>()->GetMaterial()->color, ColorsLibrary::HCM::red);
    EXPECT_EQ(pressed->SpriteOrder(), 0);
    EXPECT_FLOAT_EQ(pressed->GetTransform().LocalPosition().z, 10 / 10000.0f);
}

TEST_F(DragRules, ACollapsedAdditionIsLaidOutBeforeTheInRunInstead) {
    // All four addition points on one spot clear of the others.
    for (Vector2S& p : *Hill().construction.bezier_addition_v) p = Vector2S(-120, -40);
    points->SetPointsPositionsOnStart();
    engine->RunFrames(1);
    Drag(P::AD1, {5, 5});
    // I = IR1 (-80, 115), S = SL1 (0, 67.5): 35 and 10 m before the in-run start, 1 m below the
    // slope's start and 1 m above the in-run's.
    EXPECT_EQ(Local(P::AD1), glm::vec2(-115, 66.5f));
    EXPECT_EQ(Local(P::AD2), glm::vec2(-115, 116));
    EXPECT_EQ(Local(P::AD3), glm::vec2(-90, 66.5f));
    EXPECT_EQ(Local(P::AD4), glm::vec2(-90, 116));
    EXPECT_FALSE(Point(P::AD1)->clicked);
    ASSERT_EQ(controller->refreshes.size(), 1u);
    EXPECT_TRUE(controller->refreshes[0].refreshSimulation);
    EXPECT_EQ((*Hill().construction.bezier_addition_v)[0], Vector2S(-115, -3.5f));

    // Once laid out, the addition's start moves freely.
    Drag(P::AD1, {-5, 5});
    EXPECT_NEAR(Local(P::AD1).x, -120, 2e-3f);
    EXPECT_NEAR(Local(P::AD1).y, 71.5f, 2e-3f);
}

}  // namespace
