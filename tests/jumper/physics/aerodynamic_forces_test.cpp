/*
 * Feeds hand-made flight inputs to AerodynamicForces and compares the resulting drag, lift, wind
 * force, areas and air density with values worked out by hand. Flight builds the input,
 * CalculateParameter turns it into results, and the tests read those from the object's fields and
 * force methods. The object carries state from one step to the next, such as the previous lift,
 * the last wind and whether the aerodynamics are on. Several tests therefore depend on the order
 * of their calls, and table cases that would disturb each other start with a new object.
 */
#include "jumper/physics/aerodynamic_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Wind and height fraction keep their defaults; tests that need them set them on the returned
// input. The wind input of 0.5 belongs to the 0.75 drag and 1.25 lift coefficients expected in
// flight below.
AerodynamicInput Flight(glm::vec2 velocity, float flyingAngle, float angleOfAttack, State state = State::STATE_FLYING) {
    AerodynamicInput in;
    in.velocity = velocity;
    in.flyingAngle = flyingAngle;
    in.angleOfAttack = angleOfAttack;
    in.state = state;
    in.windCoefficientInput = 0.5f;
    return in;
}

TEST(AerodynamicForces, DragAndLiftAtGivenAnglesAndSpeeds) {
    struct Case {
        glm::vec2 velocity;
        float flyingAngle;
        float angleOfAttack;
        State state;
        glm::vec2 drag;
        glm::vec2 lift;
    };
    // 0.5 x 1.15 x w^2 = q; front and bottom areas from the flight tables.
    const float q25 = 0.5f * 1.15f * 625;
    const float q30 = 0.5f * 1.15f * 900;
    // Drag takes the front area plus the bottom area times the cubed sine of the attack angle;
    // lift takes the bottom area times squared sine times cosine, times 1.05. In the first case
    // q25 is 359.375, so drag is 0.75 * 359.375 * 1.125 = 303.2 and lift about 102.1.
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
    const float s20 = std::sin(20 * 3.14159265f / 180), c20 = std::cos(20 * 3.14159265f / 180);
    const Case cases[] = {
        // Horizontal at 25 m/s, flying angle 30 (front 1.0, bottom 1.0), attack 30: drag back, lift up.
        {{25, 0},
         30,
         30,
         State::STATE_FLYING,
         {-0.75f * q25 * (1 + s30 * s30 * s30), 0},
         {0, 1.25f * q25 * s30 * s30 * c30 * 1.05f}},
        // The same in INAIR: a fifth of the drag and a sixth of the lift.
        {{25, 0},
         30,
         30,
         State::STATE_INAIR,
         {-0.2f * q25 * (1 + s30 * s30 * s30), 0},
         {0, 0.2f * q25 * s30 * s30 * c30 * 1.05f}},
        // Straight down at 30 m/s, flying angle 0 (front 0.2, bottom 1.3), attack 20: drag up,
        // lift along the velocity turned a quarter to the left (+x).
        {{0, -30},
         0,
         20,
         State::STATE_FLYING,
         {0, 0.75f * q30 * (0.2f + 1.3f * s20 * s20 * s20)},
         {1.25f * q30 * 1.3f * s20 * s20 * c20 * 1.05f, 0}},
        // LANDED: 0.8 of the drag and -0.2 of the lift.
        {{25, 0},
         30,
         30,
         State::STATE_LANDED,
         {-0.8f * q25 * (1 + s30 * s30 * s30), 0},
         {0, 0.2f * q25 * s30 * s30 * c30 * 1.05f}},
    };
    for (const Case& c : cases) {
        AerodynamicForces a;
        a.CalculateParameter(Flight(c.velocity, c.flyingAngle, c.angleOfAttack, c.state));
        EXPECT_NEAR(a.Drag.x, c.drag.x, 0.05f) << static_cast<int>(c.state);
        EXPECT_NEAR(a.Drag.y, c.drag.y, 0.05f);
        EXPECT_NEAR(a.Lift.x, c.lift.x, 0.05f);
        EXPECT_NEAR(a.Lift.y, c.lift.y, 0.05f);
    }
}

TEST(AerodynamicForces, AirSpeedCountsTheWind) {
    AerodynamicForces calm;
    calm.CalculateParameter(Flight({25, 0}, 30, 30));
    AerodynamicInput headWind = Flight({25, 0}, 30, 30);
    headWind.wind = {-2, 0};
    AerodynamicForces head;
    head.CalculateParameter(headWind);
    // The wind is subtracted from the velocity: 25 - (-2) = 27. The force from the wind is
    // separate and comes to twice the wind vector, hence -4 below.
    EXPECT_FLOAT_EQ(head.AirSpeed_w, 27);
    EXPECT_GT(head.Lift.y, calm.Lift.y);
    EXPECT_EQ(head.WindForce(), glm::vec2(-4, 0));
}

TEST(AerodynamicForces, CoefficientsFollowTheWindInput) {
    AerodynamicForces a;
    a.SetLiftCoefficientForHills(0.5f, 1.5f);
    a.SetDragCoefficientForHills(1, 2);
    AerodynamicInput in = Flight({25, 0}, 30, 30);
    in.windCoefficientInput = 0.25f;
    a.CalculateParameter(in);
    // The input picks a point between the two limits: 0.5 + 0.25 * (1.5 - 0.5) = 0.75 for lift and
    // 1 + 0.25 * (2 - 1) = 1.25 for drag.
    EXPECT_FLOAT_EQ(a.Lift_coefficient, 0.75f);
    EXPECT_FLOAT_EQ(a.Drag_coefficient, 1.25f);
}

TEST(AerodynamicForces, OverDragSpoilsThePreviousLiftWhenLeaningForward) {
    struct Case {
        float flyingAngle;
        float p;
    };
    // The loss is not proportional to the lean: -5 costs a quarter of what -10 does, while -20
    // costs twice as much. At 0 nothing is lost.
    const Case cases[] = {{0, 0}, {-10, 1 / 3.5f}, {-20, 2 / 3.5f}, {-5, 0.25f / 3.5f}};
    for (const Case& c : cases) {
        AerodynamicForces a;
        a.CalculateParameter(Flight({25, 0}, 30, 30));
        // Copied before the second step overwrites Lift, because the loss is a share of the lift
        // from the step before, not of the new one. At -10 that share is 1 / 3.5, about 29%.
        glm::vec2 previousLift = a.Lift;
        a.CalculateParameter(Flight({25, 0}, c.flyingAngle, 30));
        EXPECT_NEAR(a.OverDraw.y, -c.p * previousLift.y, 1e-3) << c.flyingAngle;
        EXPECT_NEAR(a.LiftForce().y, a.Lift.y + a.OverDraw.y, 1e-3);
    }
}

TEST(AerodynamicForces, AirDensityByFlyingHeight) {
    AerodynamicForces a;
    a.SetAirDenistyCoefficientForHills({1.0f, 1.01f, 1.02f, 1.03f, 1.04f, 1.05f, 1.06f, 1.07f, 1.08f});
    struct Case {
        float h;
        float density;
    };
    // The list runs from the top of the flight downwards. A fraction of 0.5 falls midway between
    // the fifth and sixth entries, 1.04 and 1.05, and gives 1.045; at 0.0625 and at 0 the last
    // entry holds.
    const Case cases[] = {{1, 1.0f}, {0.99999f, 1.0f}, {0.0625f, 1.08f}, {0, 1.08f}, {0.5f, 1.045f}};
    for (const Case& c : cases) {
        AerodynamicInput in = Flight({25, 0}, 30, 30);
        in.heightFraction = c.h;
        a.CalculateParameter(in);
        EXPECT_NEAR(a.AirDenisty_p, c.density, 1e-5) << c.h;
    }
    // A list of two entries leads to the standard 1.15, even though this object was using the
    // nine-entry list a moment ago.
    a.SetAirDenistyCoefficientForHills({1.0f, 1.0f});
    a.CalculateParameter(Flight({25, 0}, 30, 30));
    EXPECT_FLOAT_EQ(a.AirDenisty_p, 1.15f);
}

TEST(AerodynamicForces, AreaStepsOpenUpAfterTheTakeOff) {
    struct Case {
        AreaStep step;
        float front10;
        float bottom10;
        float front30;
        float bottom30;
    };
    // From A to D the front area grows and the bottom area shrinks. C and D agree at 30 degrees,
    // so only the columns for 10 degrees tell them apart.
    const Case cases[] = {
        {AreaStep::A, 0.2f, 2.25f, 0.5f, 2.0f},
        {AreaStep::B, 0.2f, 2.25f, 0.75f, 1.5f},
        {AreaStep::C, 0.45f, 1.75f, 1.0f, 1.0f},
        {AreaStep::D, 0.7f, 1.25f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        AerodynamicForces a;
        a.ApplyAreaStep(c.step);
        a.CalculateParameter(Flight({25, 0}, 10, 30));
        EXPECT_NEAR(a.FrontSurfaceArea, c.front10, 1e-5);
        EXPECT_NEAR(a.BottomSurfaceArea, c.bottom10, 1e-5);
        a.CalculateParameter(Flight({25, 0}, 30, 30));
        EXPECT_NEAR(a.FrontSurfaceArea, c.front30, 1e-5);
        EXPECT_NEAR(a.BottomSurfaceArea, c.bottom30, 1e-5);
    }
    // Beyond the table the areas extrapolate: above 60 the front area keeps growing.
    AerodynamicForces a;
    // The expected 2.0 is written as 1.5 plus the 0.5 gained beyond the table; clamping at the
    // table's end would miss it.
    a.CalculateParameter(Flight({25, 0}, 90, 30));
    EXPECT_NEAR(a.FrontSurfaceArea, 1.5f + 0.5f, 1e-5);
}

TEST(AerodynamicForces, GateAndSlide) {
    AerodynamicForces a;
    AerodynamicInput windy = Flight({25, 0}, 30, 30);
    windy.wind = {1, 0};
    a.CalculateParameter(windy);
    // The windy flight step comes first so that there are forces to clear and a wind to keep: the
    // gate zeroes drag and lift but leaves the wind in place.
    a.CalculateParameter(Flight({0, 0}, 0, 0, State::STATE_GATE));
    EXPECT_FALSE(a.AerodynamicsEnabled);
    EXPECT_EQ(a.Drag, glm::vec2(0));
    EXPECT_EQ(a.Lift, glm::vec2(0));
    EXPECT_EQ(a.WindToApply, glm::vec2(1, 0));  // kept from the last step
    EXPECT_FALSE(a.AppliesAirForces());

    AerodynamicInput slide = Flight({20, -10}, 10, 0, State::STATE_SLIDE);
    slide.wind = {12.5f, 0};
    a.CalculateParameter(slide);
    EXPECT_TRUE(a.AerodynamicsEnabled);
    EXPECT_EQ(a.WindForce(), glm::vec2(25, 0));
    EXPECT_EQ(a.Drag, glm::vec2(0));
    // The in-run switches the air forces on for the flight that follows.
    a.CalculateParameter(Flight({25, 0}, 30, 30));
    EXPECT_TRUE(a.AppliesAirForces());
}

TEST(AerodynamicForces, NaNStopsTheAirForces) {
    AerodynamicForces a;
    // The slide step switches the aerodynamics on, so the false below must come from the NaN
    // velocity and not from air forces that were still off.
    a.CalculateParameter(Flight({20, -10}, 10, 0, State::STATE_SLIDE));
    a.CalculateParameter(Flight({std::numeric_limits<float>::quiet_NaN(), 0}, 30, 30));
    EXPECT_FALSE(a.AppliesAirForces());
}

}  // namespace
