/*
 * Checks the jump rules that work on plain numbers, with no engine or hill: take-off quality and
 * impulse, flying angle limits, posture stability and the gate countdown. A take-off goes from a
 * position to a signed distance from the window, then to a force and a percentage, and the force
 * feeds the impulse. The angle, stability and countdown objects keep state between calls, so the
 * order of calls within a test matters and the expected values build on the earlier steps.
 */
#include "jumper/control/gate_countdown.h"
#include "jumper/physics/bounce_force_parameters.h"
#include "jumper/physics/flying_angles.h"
#include "jumper/physics/posture_stability.h"

#include <gtest/gtest.h>

namespace {

TEST(BounceForce, WindowTables) {
    struct Case {
        float distance;
        float force;
        float percentage;
    };
    // Negative distances are early, positive ones late. Lateness costs far more: two metres early
    // keeps 0.95 of the force, two metres late 0.1. Beyond the ends the table holds its last
    // values, so -6 reads as -5 and 8 as 5.
    const Case cases[] = {
        {-6, 0.9f, 0},     {-5, 0.9f, 0},   {-2, 0.95f, 0.75f}, {-1, 1.0f, 0.9f}, {0, 1, 1},
        {0.25f, 1, 0.95f}, {2, 0.1f, 0.1f}, {5, 0, 0},          {8, 0, 0},
    };
    for (const Case& c : cases) {
        BounceForceParameters p = BounceForceParameters::FromDistance({}, c.distance, true, 0);
        EXPECT_NEAR(p.force, c.force, 1e-5) << c.distance;
        EXPECT_NEAR(p.percentage, c.percentage, 1e-5) << c.distance;
    }
}

TEST(BounceForce, NotGoodEnoughAndOverride) {
    // A take-off that is not good enough loses force but keeps its percentage. The colour and
    // WasGood follow the percentage, so this one still counts as good.
    BounceForceParameters weak = BounceForceParameters::FromDistance({}, 0, false, 0);
    EXPECT_FLOAT_EQ(weak.force, 0.6f);
    EXPECT_FLOAT_EQ(weak.percentage, 1);
    EXPECT_TRUE(weak.WasGood());
    EXPECT_EQ(weak.color, BounceForceParameters::QualityColor(1));
    // A last argument other than 0 replaces the force from the table.
    EXPECT_FLOAT_EQ(BounceForceParameters::FromDistance({}, 3, true, 0.8f).force, 0.8f);
    // Two metres early gives a percentage of 0.75, which is too low to count as good although the
    // force is still 0.95.
    EXPECT_FALSE(BounceForceParameters::FromDistance({}, -2, true, 0).WasGood());
}

TEST(BounceForce, ColourBands) {
    // Each band includes its lower bound: 0.9 to 1 share a colour, then 0.75 up to 0.9, then 0.5
    // up to 0.75. The pairs below sit on both sides of each bound.
    EXPECT_EQ(BounceForceParameters::QualityColor(0.9f), BounceForceParameters::QualityColor(1));
    EXPECT_NE(BounceForceParameters::QualityColor(0.89f), BounceForceParameters::QualityColor(0.9f));
    EXPECT_EQ(BounceForceParameters::QualityColor(0.75f), BounceForceParameters::QualityColor(0.89f));
    EXPECT_NE(BounceForceParameters::QualityColor(0.74f), BounceForceParameters::QualityColor(0.75f));
    EXPECT_EQ(BounceForceParameters::QualityColor(0.5f), BounceForceParameters::QualityColor(0.74f));
    EXPECT_NE(BounceForceParameters::QualityColor(0.49f), BounceForceParameters::QualityColor(0.5f));
}

TEST(BounceForce, SignedDistanceToTheWindow) {
    // The window is one metre long and both of its ends count as inside. Outside, the distance
    // runs to the nearer end: -2.1 lies 1 before the start, 0.15 lies 0.25 past the end.
    glm::vec3 start(-1.1f, 0, 0);
    glm::vec3 end(-0.1f, 0, 0);
    EXPECT_FLOAT_EQ(BounceForceParameters::SignedDistanceToWindow(start, start, end), 0);
    EXPECT_FLOAT_EQ(BounceForceParameters::SignedDistanceToWindow(end, start, end), 0);
    EXPECT_FLOAT_EQ(BounceForceParameters::SignedDistanceToWindow({-2.1f, 0, 0}, start, end), -1);
    EXPECT_FLOAT_EQ(BounceForceParameters::SignedDistanceToWindow({0.15f, 0, 0}, start, end), 0.25f);
}

TEST(BounceForce, ImpulseIsTheVelocityTurnedUp) {
    // The velocity gives only the direction: (20, 0) turns to (0, 1), and the factors 50 and 500
    // make it (0, 500). The speed of 20 does not enter the size.
    glm::vec2 impulse = TakeOffImpulse({20, 0}, 1, 1, 1);
    EXPECT_NEAR(impulse.x, 0, 1e-5);
    EXPECT_NEAR(impulse.y, 500, 1e-3);
    // Down a 10 % table: turned to (0.0995, 0.995), x by 50 and y by 500, then hill and skill.
    glm::vec2 v(20, -2);
    glm::vec2 n = glm::normalize(glm::vec2(2, 20));
    glm::vec2 scaled = TakeOffImpulse(v, 0.6f, 1.2f, 0.9f);
    // The three factors multiply to 0.648, so the impulse is about (3.22, 322.4).
    EXPECT_NEAR(scaled.x, n.x * 0.6f * 50 * 1.2f * 0.9f, 1e-3);
    EXPECT_NEAR(scaled.y, n.y * 0.6f * 500 * 1.2f * 0.9f, 1e-3);
    // A standing body has no direction to normalise; the result must be zero rather than NaN.
    EXPECT_EQ(TakeOffImpulse({0, 0}, 1, 1, 1), glm::vec2(0));
}

TEST(FlyingAngles, ClampedToTheLimits) {
    FlyingAngles a;
    // The output is limited to -25 to 50 degrees, and Set applies the same upper limit.
    a.Calculate(60, 0, false, false, false);
    EXPECT_FLOAT_EQ(a.Get(AngleType::OUTPUT), 50);
    a.Calculate(-30, 0, false, false, false);
    EXPECT_FLOAT_EQ(a.Get(AngleType::OUTPUT), -25);
    a.Set(70, AngleType::INPUT_FOR_ANIM);
    EXPECT_FLOAT_EQ(a.Get(AngleType::INPUT_FOR_ANIM), 50);
}

TEST(FlyingAngles, WindOffsetAndTestJumpers) {
    FlyingAngles player;
    // The offset is added on the way out: 20 - 1.5 = 18.5, while the animation keeps the angle as
    // it was put in.
    player.Calculate(20, -1.5f, false, false, false);
    EXPECT_FLOAT_EQ(player.Get(AngleType::INPUT_FOR_ANIM), 20);
    EXPECT_FLOAT_EQ(player.Get(AngleType::OUTPUT_RAW_FOR_TIPS), 18.5f);
    EXPECT_FLOAT_EQ(player.Get(AngleType::OUTPUT), 18.5f);
    // A test jumper holds its angle against the wind's tilt.
    FlyingAngles sim;
    // Here the offset is taken off the input first, 20 + 1.5 = 21.5, so adding it again gives back
    // 20.
    sim.Calculate(20, -1.5f, true, false, false);
    EXPECT_FLOAT_EQ(sim.Get(AngleType::INPUT_FOR_ANIM), 21.5f);
    EXPECT_FLOAT_EQ(sim.Get(AngleType::OUTPUT), 20);
    // A frame moves only the animation and tip angles.
    player.Calculate(30, 0, false, true, false);
    EXPECT_FLOAT_EQ(player.Get(AngleType::OUTPUT), 18.5f);
    EXPECT_FLOAT_EQ(player.Get(AngleType::INPUT_FOR_ANIM), 30);
}

TEST(FlyingAngles, EasyModeKeepsTheFeltAngleWithinTwoDegrees) {
    struct Case {
        float value;
        float offset;
        float output;
    };
    // The two-degree limit is applied after the offset: 50 + 5 still gives 2 and -25 + 5 still
    // gives -2.
    const Case cases[] = {{50, 0, 2}, {-25, 0, -2}, {10, 0, 1}, {50, 5, 2}, {-25, 5, -2}};
    for (const Case& c : cases) {
        FlyingAngles a;
        a.Calculate(c.value, c.offset, false, false, true);
        EXPECT_NEAR(a.Get(AngleType::OUTPUT), c.output, 1e-5) << c.value << " " << c.offset;
    }
}

TEST(PostureStability, SteadyAnglesRecoverAndJerksCost) {
    PostureStability s;
    s.SetCeilings(1, 1);
    s.EnableStability(true);
    // Costs and gains depend on the change since the previous sample, not on the angle itself.
    s.Sample(10);  // from 0: a 10 degree jerk costs 0.1
    EXPECT_NEAR(s.GetStability(), 0.9f, 1e-6);
    // Recovery is relative to the current value: 0.9 x 1.01 = 0.909.
    s.Sample(10.05f);  // calm: +1 %
    EXPECT_NEAR(s.GetStability(), 0.909f, 1e-6);
    s.Sample(10.2f);  // 0.15: +0.5 %
    EXPECT_NEAR(s.GetStability(), 0.909f * 1.005f, 1e-6);
    struct Case {
        float delta;
        float cost;
    };
    // The divisor falls as the change grows, so larger jerks cost more than in proportion: 0.3
    // degrees costs 0.0006, 3 degrees 0.03.
    const Case costs[] = {
        {0.3f, 0.3f / 500}, {0.8f, 0.8f / 400}, {1.2f, 1.2f / 300}, {1.8f, 1.8f / 200}, {3, 3.0f / 100}};
    // Continues from the last sample; any other start would add a jerk of its own to the first
    // cost.
    float angle = 10.2f;
    for (const Case& c : costs) {
        float before = s.GetStability();
        angle += c.delta;
        s.Sample(angle);
        EXPECT_NEAR(before - s.GetStability(), c.cost, 1e-5) << c.delta;
    }
    EXPECT_LT(s.GetStabilityMin(), s.GetStabilityAvg());
    // The last jerk leaves about 0.868, below the 0.9 after the first one, so the minimum is the
    // current value.
    EXPECT_NEAR(s.GetStabilityMin(), s.GetStability(), 1e-6);
}

TEST(PostureStability, FloorsCeilingsAndMeteringOff) {
    PostureStability s;
    s.SetCeilings(0.95f, 1);
    s.EnableStability(true);
    // Each swing is 60 degrees, far more than enough to reach the floor of 0.25.
    for (int i = 0; i < 100; ++i) s.Sample(i % 2 ? 40.0f : -20.0f);
    EXPECT_FLOAT_EQ(s.GetStability(), 0.25f);
    // At 1 % a sample the climb from 0.25 to the ceiling of 0.95 takes about 135 samples, so 500
    // also show that it stops there.
    for (int i = 0; i < 500; ++i) s.Sample(0);
    EXPECT_FLOAT_EQ(s.GetStability(), 0.95f);

    PostureStability easy;
    easy.SetEasyMode(true);
    easy.EnableStability(true);
    for (int i = 0; i < 100; ++i) easy.Sample(i % 2 ? 40.0f : -20.0f);
    // Easy mode raises the floor from 0.25 to 0.9 under the same swings.
    EXPECT_FLOAT_EQ(easy.GetStability(), 0.9f);

    PostureStability off;
    off.SetCeilings(0.97f, 1);
    // Metering was never enabled, so the jerk costs nothing: the stability stays at its ceiling,
    // and the average and minimum at 1.
    off.Sample(30);
    EXPECT_FLOAT_EQ(off.GetStability(), 0.97f);
    EXPECT_FLOAT_EQ(off.GetStabilityAvg(), 1);
    EXPECT_FLOAT_EQ(off.GetStabilityMin(), 1);
}

TEST(GateCountdown, TenSecondsThenDisqualification) {
    GateCountdown c;
    // Times are absolute seconds, so the countdown that starts at 100 ends at 110.
    EXPECT_EQ(c.Start(100).shown, 10);
    EXPECT_FALSE(c.Update(100.5).shown);
    EXPECT_EQ(c.Update(101).shown, 9);
    // What is left is rounded up: 0.8 s still shows 1. Updates may skip whole seconds.
    EXPECT_EQ(c.Update(109.2).shown, 1);
    GateCountdown::Tick before = c.Update(109.99);
    EXPECT_FALSE(before.disqualify);
    GateCountdown::Tick end = c.Update(110);
    EXPECT_TRUE(end.disqualify);
    EXPECT_EQ(end.shown, 0);
    EXPECT_FALSE(c.Running());
    // The disqualification is reported once; later updates find the countdown no longer running.
    EXPECT_FALSE(c.Update(111).disqualify);

    GateCountdown stopped;
    stopped.Start(0);
    stopped.Stop();
    // At 20 s the ten seconds are long over, so only Stop can have prevented the disqualification.
    EXPECT_FALSE(stopped.Update(20).disqualify);
}

}  // namespace
