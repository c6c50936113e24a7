// The arms and the head posed by jump phase: the gate pose, the random flight moves by hands
// stability, and the skis that never wave before a profile has set the waving up.
#include "jumper/model/some_bones_animator.h"
#include "engine/core/game_object.h"
#include "jumper/model/bone_ramp.h"
#include "tests/jumper/model/model_jump.h"

#include <gtest/gtest.h>

namespace {

float ArmZ(const ModelJump& jump, const char* side) {
    const std::string path =
        std::string("Bones/Spine/Hinge") + side + "Arm/" + (side[0] == 'R' ? "Right" : "Left") + "Arm";
    return BoneRamp::LocalEulerAxis(*jump.skin->FindChild(path), 2);
}

TEST(SomeBonesAnimator, AtTheGateBothArmsRestAt175WhateverTheProfile) {
    ModelJump jump(true);
    auto* bones = jump.skin->FindChild("Bones")->GetComponent<SomeBonesAnimator>();
    bones->SetMyParams(1, 150);
    bones->SetState(State::STATE_GATE, 0);
    EXPECT_NEAR(ArmZ(jump, "R"), 175, 1e-3f);
    EXPECT_NEAR(ArmZ(jump, "L"), 175, 1e-3f);
    EXPECT_FLOAT_EQ(bones->defArmsAngle, 150);
}

TEST(SomeBonesAnimator, RandomArmMovesOnlyInFlightAndWithinTheStabilityRange) {
    struct Case {
        int level;
        float below, above;
    };
    for (const Case c : {Case{3, 5, 5}, Case{0, 50, 25}}) {
        ModelJump jump(true);
        auto* bones = jump.skin->FindChild("Bones")->GetComponent<SomeBonesAnimator>();
        bones->SetMyParams(c.level, 175);
        bones->SetState(State::STATE_GATE, 0);
        bones->RandomMoveHands(false, 0);  // at the gate: nothing moves
        jump.player->engine.RunFrames(30);
        EXPECT_NEAR(ArmZ(jump, "R"), 175, 1e-3f);
        StateManager& sm = *jump.player->states;
        for (State s : {State::STATE_SLIDE, State::STATE_PREBOUNCE, State::STATE_BOUNCE, State::STATE_FLYING})
            sm.SetState(s, true);
        float lowest = 360, highest = 0;
        // A move now and then, as the flight's draws fire, each given time to play out.
        for (int i = 0; i < 2400 && sm.GetCurrentState() == State::STATE_FLYING; ++i) {
            sm.OverrideStateTime(1);
            if (i % 40 == 0) bones->RandomMoveHands(false, 0);
            jump.player->engine.RunFrame();
            for (const char* side : {"R", "L"}) {
                lowest = std::min(lowest, ArmZ(jump, side));
                highest = std::max(highest, ArmZ(jump, side));
            }
        }
        EXPECT_GE(lowest, 175 - c.below - 0.01f) << c.level;
        EXPECT_LE(highest, 175 + c.above + 0.01f) << c.level;
        EXPECT_LT(lowest, 175 - c.below * 0.3f) << c.level;
    }
}

TEST(SkiWaving, NoWaveBeforeAProfileSetsTheWavingUp) {
    ModelJump jump(true);
    AnimationControl::Reset();
    EXPECT_FLOAT_EQ(AnimationControl::howOften, 1);
    StateManager& sm = *jump.player->states;
    for (State s : {State::STATE_SLIDE, State::STATE_PREBOUNCE, State::STATE_BOUNCE, State::STATE_FLYING})
        sm.SetState(s, true);
    jump.player->engine.RunFrames(120);
    EXPECT_FALSE(jump.animation->leftWave.isWaving[0] || jump.animation->leftWave.isWaving[1] ||
                 jump.animation->leftWave.isWaving[2] || jump.animation->rightWave.isWaving[2]);
    // Once set up, a wave starts on most frames of the flight.
    AnimationControl::SetStabilityValues(2);
    EXPECT_FLOAT_EQ(AnimationControl::maxValueMachania, 8);
    jump.player->engine.RunFrames(30);
    const SkiWave& l = jump.animation->leftWave;
    const SkiWave& r = jump.animation->rightWave;
    EXPECT_TRUE(l.isWaving[0] || l.isWaving[1] || l.isWaving[2] || r.isWaving[0] || r.isWaving[1] || r.isWaving[2]);
}

}  // namespace
