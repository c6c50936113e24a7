// The fall: its phases follow the speed and are never undone, the spine tumbles and settles flat,
// and a scripted jump that misses its landing ends with the body stopped, the snow sprayed, and
// the next attempt's reset bringing the model back to its clips.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "hill/records/slope_properties.h"
#include "jumper/model/bone_ramp.h"
#include "jumper/model/fall_phases.h"
#include "jumper/physics/values_meter.h"
#include "tests/jumper/model/model_jump.h"
#include "tests/support/drawing_renderer.h"

#include <gtest/gtest.h>

namespace {

TEST(FallPhases, EachPhaseStartsOnceAsTheSpeedFalls) {
    struct Frame {
        float kmh;
        bool clamped, slowed, stopped;  // after the frame
        bool drag2, drag5, dragInf;     // started in the frame
    };
    const Frame frames[] = {
        {90, false, false, false, false, false, false}, {69, true, false, false, true, false, false},
        {75, true, false, false, false, false, false},  // faster again: still settling
        {39, true, true, false, false, true, false},    {45, true, true, false, false, false, false},
        {19, true, true, true, false, false, true},     {30, true, true, true, false, false, false},
    };
    FallPhases phases;
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.kmh);
        const FallPhases::Step step = phases.Advance(f.kmh);
        EXPECT_EQ(phases.clampRotation, f.clamped);
        EXPECT_EQ(phases.slowedDown, f.slowed);
        EXPECT_EQ(phases.MoveOutBool, f.slowed);
        EXPECT_EQ(phases.hasStopped, f.stopped);
        EXPECT_EQ(step.raiseDragTo2, f.drag2);
        EXPECT_EQ(step.raiseDragTo5, f.drag5);
        EXPECT_EQ(step.raiseDragToInf, f.dragInf);
    }
}

TEST(FallPhases, AFallAt50RaisesTheDragAndSettlesAtOnceWhileTheHandsStillCircle) {
    FallPhases phases;
    const FallPhases::Step step = phases.Advance(50);
    EXPECT_TRUE(step.raiseDragTo2);
    EXPECT_TRUE(phases.clampRotation);
    EXPECT_TRUE(phases.Tumbling());
}

TEST(FallSpine, TheTurnGrowsWithTheSquareOfTheSpeedAndSettlesFlat) {
    // s = v^2 / 100 x k; the step is -2 s, or -2 below s = 1.
    EXPECT_FLOAT_EQ(FallSpine::TurnStep(20, 1, false), -8);
    EXPECT_FLOAT_EQ(FallSpine::TurnStep(5, 1, false), -2);
    EXPECT_FLOAT_EQ(FallSpine::TurnStep(20, 1, true), 8);
    EXPECT_FLOAT_EQ(FallSpine::TurnStep(1000, 1, false), -1998);
    struct Case {
        float z, step;
        bool settle, reversed;
        float expected;
    };
    const Case cases[] = {
        {100, -8, false, false, 92}, {4, -8, false, false, 356},  // free: round and round
        {185, -8, true, false, 180}, {4, -8, true, false, 0},     // settles on its back or front
        {176, 8, true, true, 180},   {350, 8, true, true, 358},   // reversed: on through 360
        {170, 2, true, true, 172},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FallSpine::Turn(c.z, c.step, c.settle, c.reversed), c.expected) << c.z << " " << c.step;
}

TEST(SideDrift, TheRangeStaysInsideTheFencesAndTheHillsLength) {
    struct Case {
        float minDepth, maxDepth;
        bool fence;
        float gateToEnd, expected;
    };
    // h = (max depth - 2 x (fence depth + fence z x min depth / 2)) / 2 x 0.8, then the limits.
    const Case cases[] = {
        {10, 12, false, 400, 2.0f},  // no fence: 12 / 2 x 0.8 = 4.8, capped by 0.5 % of 400 m
        {10, 12, false, 2000, 4.8f},    {40, 40, false, 4000, 5.0f},  // 16, capped at 5
        {10, 12, true, 2000, 4.64f},                                  // fence depth 0.2: (12 - 0.4) / 2 x 0.8
        {0.1f, 0.1f, true, 2000, 0.1f},                               // no usable half-width left
    };
    for (const Case& c : cases) {
        SlopeProperties slope;
        slope.set_depth_min(c.minDepth);
        slope.set_depth_max(c.maxDepth);
        slope.fences.clear();
        if (c.fence) slope.fences.emplace_back();
        EXPECT_NEAR(SideDriftRange(slope, c.gateToEnd), c.expected, 1e-4f) << c.maxDepth << " " << c.gateToEnd;
    }
}

TEST(JumperFall, AMissedLandingTumblesSpraysSnowAndStopsTheBody) {
    // The spray is seen only where frames are drawn.
    ModelJump jump(true, [](Engine& engine) { engine.AddModule<DrawingRenderer>(); });
    auto* animator = jump.skin->GetComponent<Animator>();
    ParticleSystem* snow = jump.animation->GetParticlesSystem("SnowFall");
    ASSERT_TRUE(snow);
    GameObject* spine = jump.skin->FindChild("Bones/Spine");
    auto* meter = jump.player->body->GetComponent<ValuesMeter>();
    bool sprayed = false;
    bool stoppedBeforeSlow = false;
    int framesStopped = 0;
    jump.Play(jump.Script(0), [&] {
        if (!jump.animation->falling) return false;
        EXPECT_FALSE(animator->Enabled());
        sprayed = sprayed || snow->ParticleCount() > 0;
        const FallPhases& f = jump.animation->fall;
        stoppedBeforeSlow = stoppedBeforeSlow || (f.hasStopped && !f.slowedDown);
        if (f.hasStopped) ++framesStopped;
        return framesStopped > 120;
    });
    ASSERT_EQ(jump.report->landing, LandingType::FALL);
    EXPECT_TRUE(sprayed);
    EXPECT_FALSE(stoppedBeforeSlow);
    EXPECT_LT(meter->GetVelocity(), 0.1f);
    const float z = BoneRamp::LocalEulerAxis(*spine, 2);
    EXPECT_TRUE(std::abs(z) < 0.5f || std::abs(z - 180) < 0.5f || std::abs(z - 360) < 0.5f) << z;

    // The next attempt: the clips are back, the snow is gone, the model sits at the gate.
    jump.player->control->Reset(false);
    jump.player->engine.RunFrames(2);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_FALSE(jump.animation->falling);
    EXPECT_EQ(snow->ParticleCount(), 0);
    EXPECT_EQ(animator->CurrentStateName(0), "Sitting");
}

TEST(JumperFall, TheSidewaysDriftIsOffWithoutTheFullRenderMode) {
    ModelJump jump(true);
    GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 0);
    jump.animation->SetMoveSkinToSideValue(0.8f);
    EXPECT_FLOAT_EQ(jump.animation->moveSide, 0);
    GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
    jump.animation->SetMoveSkinToSideValue(0.8f);
    EXPECT_FLOAT_EQ(jump.animation->moveSide, 0.8f);
}

}  // namespace
