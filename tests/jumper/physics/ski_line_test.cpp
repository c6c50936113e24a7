/*
 * Checks how the skis' line follows the slope, how fast it may turn in each state, and how
 * distances along the hill are measured. The line's update takes the slope normals under the two
 * skis, or nothing where a ray misses, and turns the output towards a target at the given rate. It
 * remembers earlier slopes, so the updates within a test build on each other. Angles about z come
 * out between 0 and 360, so a slope falling at 35 degrees reads 325.
 */
#include "jumper/physics/hill_distances.h"
#include "jumper/physics/rounding_speed_ramp.h"
#include "jumper/physics/ski_line_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float Deg = 3.14159265f / 180;

// The normal of a slope falling forward at `degrees`.
glm::vec2 SlopeNormal(float degrees) { return {std::sin(degrees * Deg), std::cos(degrees * Deg)}; }

TEST(SkiLineRotation, SlopeUnderTheSkis) {
    EXPECT_NEAR(SkiLineRotation::ZEuler(SkiLineRotation::SlopeRotation(SlopeNormal(35))), 325, 1e-3);
    EXPECT_NEAR(SkiLineRotation::ZEuler(SkiLineRotation::SlopeRotation(SlopeNormal(0))), 0, 1e-3);
    // Halfway between a 30 and a 40 degree patch, at once at the in-run's rate.
    SkiLineRotation line;
    line.Update(State::STATE_SLIDE, SlopeNormal(30), SlopeNormal(40), 0, 250, 0.016f);
    EXPECT_NEAR(SkiLineRotation::ZEuler(line.Output()), 325, 1e-3);
}

TEST(SkiLineRotation, MissedRayKeepsTheLastTiltedSlope) {
    SkiLineRotation line;
    line.Update(State::STATE_SLIDE, SlopeNormal(30), SlopeNormal(30), 0, 250, 0.016f);
    // A flat patch is used but not remembered; a miss falls back to the last tilted slope.
    line.Update(State::STATE_SLIDE, SlopeNormal(0), SlopeNormal(0), 0, 250, 0.016f);
    EXPECT_NEAR(SkiLineRotation::ZEuler(line.Output()), 0, 1e-3);
    line.Update(State::STATE_SLIDE, std::nullopt, std::nullopt, 0, 250, 0.016f);
    // 330 is 360 - 30, the slope from before the flat patch.
    EXPECT_NEAR(SkiLineRotation::ZEuler(line.Output()), 330, 1e-3);
}

TEST(SkiLineRotation, InTheAirTheSkisShowTheInputAngle) {
    SkiLineRotation line;
    line.Update(State::STATE_SLIDE, SlopeNormal(11), SlopeNormal(11), 0, 250, 0.016f);
    line.Update(State::STATE_FLYING, std::nullopt, std::nullopt, 20, 250, 0.016f);
    // With no slope under the skis the line starts from the remembered one: 349 + 20 = 369, which
    // wraps to 9.
    EXPECT_NEAR(SkiLineRotation::ZEuler(line.Target()), 9, 1e-3);
    // At a rate of 10 the line covers a fifth of the way per 16 ms frame.
    SkiLineRotation slow;
    slow.Update(State::STATE_SLIDE, SlopeNormal(11), SlopeNormal(11), 0, 250, 0.016f);
    slow.Update(State::STATE_FLYING, std::nullopt, std::nullopt, 20, 10, 0.016f);
    // The turn takes the short way up through 360: a fifth of 20 degrees brings 349 to 353, not
    // back towards 9.
    EXPECT_NEAR(SkiLineRotation::ZEuler(slow.Output()), 349 + 0.2f * 20, 1e-2);
}

TEST(SkiLineRotation, GateShowsTheLineOfTheLatestPushOff) {
    SkiLineRotation line;
    line.Update(State::STATE_GATE, SlopeNormal(35), SlopeNormal(35), 0, 250, 0.016f);
    EXPECT_NEAR(SkiLineRotation::ZEuler(line.Output()), 325, 1e-3);  // before any push-off: the slope
    // Stores the current line, 325, as the one to show at the gate.
    line.SetDefaulutGateRotationNew();
    // Sliding on a 20 degree slope moves the line away first, so the 325 expected below can only
    // come from the stored push-off and not from the slope or the last output.
    line.Update(State::STATE_SLIDE, SlopeNormal(20), SlopeNormal(20), 0, 250, 0.016f);
    line.Update(State::STATE_GATE, SlopeNormal(20), SlopeNormal(20), 0, 250, 0.016f);
    EXPECT_NEAR(SkiLineRotation::ZEuler(line.Output()), 325, 1e-3);
    EXPECT_NEAR(SkiLineRotation::ZEuler(line.Target()), 325, 1e-3);
}

TEST(RoundingSpeedRamp, PerState) {
    struct Case {
        State state;
        std::optional<float> start;
        float delay, transition, end;
    };
    // No start value means the ramp goes on from the speed reached so far. With one, as in
    // PREBOUNCE, the speed is set to 2, held for 0.1 s and then raised to 10 over 0.05 s.
    const Case cases[] = {
        {State::STATE_INAIR, std::nullopt, 0, 0, 2},          {State::STATE_PREBOUNCE, 2, 0.1f, 0.05f, 10},
        {State::STATE_FLYING, std::nullopt, 0.25f, 0.5f, 10}, {State::STATE_LANDING, std::nullopt, 0, 0, 5},
        {State::STATE_LANDED, std::nullopt, 0, 1.5f, 250},    {State::STATE_GATE, std::nullopt, 0, 0, 250},
        {State::STATE_SLIDE, std::nullopt, 0, 0, 250},        {State::STATE_ENDED, std::nullopt, 0, 0, 250},
    };
    for (const Case& c : cases) {
        std::optional<RoundingSpeedRamp> ramp = RoundingSpeedRamp::ForState(c.state);
        // Stops the test on a missing ramp, since the lines below dereference it.
        ASSERT_TRUE(ramp) << StateName(c.state);
        EXPECT_EQ(ramp->start, c.start) << StateName(c.state);
        EXPECT_FLOAT_EQ(ramp->delay, c.delay) << StateName(c.state);
        EXPECT_FLOAT_EQ(ramp->transition, c.transition) << StateName(c.state);
        EXPECT_FLOAT_EQ(ramp->end, c.end) << StateName(c.state);
    }
    // BOUNCE has no ramp of its own, so the one begun in PREBOUNCE can run on through the
    // take-off.
    EXPECT_FALSE(RoundingSpeedRamp::ForState(State::STATE_BOUNCE));
}

TEST(HillDistances, CrowdLoudnessDownTheHill) {
    JumpHill hill;
    hill.initialPosition = {-80, 50};
    hill.takeOffEdge = {0, 0};
    hill.finish = {120, -60};
    HillDistances d;
    d.Measure(hill, hill.initialPosition);
    // The argument is the distance from the take-off edge, negative on the in-run. Loudness rises
    // from 0 at the gate to 0.3 at the edge and 1 at the finish; halfway down the in-run it is 0.5
    // x 0.3 = 0.15.
    EXPECT_NEAR(d.SoundScaler(-90), 0, 1e-5);
    EXPECT_NEAR(d.RelativeHeight(), 1, 1e-5);
    d.Measure(hill, {-40, 25});
    EXPECT_NEAR(d.SoundScaler(-45), 0.15f, 1e-5);
    d.Measure(hill, hill.takeOffEdge);
    EXPECT_NEAR(d.SoundScaler(0), 0.3f, 1e-5);
    // Just past the edge the value must join on without a jump, as the scale changes there from
    // in-run to landing hill.
    EXPECT_NEAR(d.SoundScaler(0.01f), 0.3f, 1e-5);
    d.Measure(hill, hill.finish);
    EXPECT_NEAR(d.SoundScaler(150), 1, 1e-5);
    // Relative height runs the other way, from 1 at the gate to 0 at the finish.
    EXPECT_NEAR(d.RelativeHeight(), 0, 1e-5);
    EXPECT_NEAR(d.RelativeFromGateToEnd(), 1, 1e-5);
    EXPECT_NEAR(d.RelativeFromThresholdToEnd(), 1, 1e-5);
}

TEST(HillDistances, StepForwardSinceTheLastFrame) {
    JumpHill hill;
    hill.initialPosition = {-80, 50};
    HillDistances d;
    d.Measure(hill, {-79, 49});
    d.Measure(hill, {-78.5f, 48});
    // Only x counts: -78.5 is 1.5 from the gate at -80, and 0.5 further than the measurement
    // before. The drop in height does not enter.
    EXPECT_FLOAT_EQ(d.PlayerLengthFromGate, 1.5f);
    EXPECT_FLOAT_EQ(d.xStep, 0.5f);
    // Clears the length from the gate together with the step, so no old position is left to
    // measure the next step from.
    d.ResetXStep();
    EXPECT_EQ(d.PlayerLengthFromGate, 0);
    EXPECT_EQ(d.xStep, 0);
}

}  // namespace
