/*
 * Runs a test jumper through an engine and checks how its body controller, state manager and
 * rigidbody act together: held at the gate, released by a push-off, given one take-off impulse,
 * and reset. The body tests each build their own Rig, so nothing carries over from one to the
 * next. The take-off tests slide for a second first, because the impulse takes its direction from
 * the body's current velocity. The skill factors at the end need no engine and are compared as
 * plain values.
 */
#include "jumper/physics/body_controller.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/parked_test_jumper.h"

#include <gtest/gtest.h>

namespace {

struct Rig : ParkedTestJumper {
    void Slide(float seconds) {
        body->PushOff();
        // Frames count 60 to the second and the cast drops a fraction, so Slide(1) runs exactly
        // 60.
        engine.RunFrames(static_cast<int>(seconds * 60));
    }
};

TEST(BodyController, ParkedAtTheGateUntilPushedOff) {
    Rig r;
    glm::vec2 gate = r.h.hill->initialPosition;
    r.engine.RunFrames(30);
    // The comparison is exact: a kinematic body is not pulled by gravity, so half a second at the
    // gate may not shift it at all.
    EXPECT_EQ(r.rb->Position(), gate);
    EXPECT_TRUE(r.rb->IsKinematic());
    r.Slide(1);
    EXPECT_EQ(r.states->GetCurrentState(), State::STATE_SLIDE);
    EXPECT_GT(glm::length(r.rb->Velocity()), 3);
}

TEST(BodyController, TakeOffImpulseOncePerAttempt) {
    Rig r;
    r.Slide(1);
    glm::vec2 before = r.rb->Velocity();
    BounceForceParameters first = r.body->Bounce(true, 1);
    // Read before another frame runs, so the difference from `before` is the impulse alone,
    // without gravity or drag.
    glm::vec2 after = r.rb->Velocity();
    EXPECT_EQ(r.states->GetCurrentState(), State::STATE_BOUNCE);
    // The impulse acts at once on the 72 kg body, turned up off the track.
    glm::vec2 expected = TakeOffImpulse(before, 1, 1, 1) / 72.0f;
    EXPECT_NEAR(after.x - before.x, expected.x, 1e-3);
    EXPECT_NEAR(after.y - before.y, expected.y, 1e-3);
    // (-y, x) is the velocity turned a quarter turn counter-clockwise: (20, -2) gives (2, 20). A
    // positive dot product means the push points up off the track.
    EXPECT_GT(glm::dot(after - before, glm::vec2(-before.y, before.x)), 0);
    // A second call in the same attempt reports the first call's distance again and leaves the
    // velocity untouched.
    BounceForceParameters second = r.body->Bounce(true, 1);
    EXPECT_EQ(r.rb->Velocity(), after);
    EXPECT_EQ(second.distance, first.distance);
    // Flight is entered with a delay after the take-off, here within ten frames.
    r.engine.RunFrames(10);
    EXPECT_EQ(r.states->GetCurrentState(), State::STATE_FLYING);
}

TEST(BodyController, RefusedTakeOffGivesNoImpulse) {
    Rig r;
    r.Slide(1);
    r.states->SetState(State::STATE_LANDED, true);  // LANDED may not turn into BOUNCE
    glm::vec2 before = r.rb->Velocity();
    r.body->Bounce(true, 1);
    // The impulse depends on the change to BOUNCE being accepted, so a refused change must leave
    // the velocity exactly as it was.
    EXPECT_EQ(r.rb->Velocity(), before);
    EXPECT_EQ(r.states->GetCurrentState(), State::STATE_LANDED);
}

TEST(BodyController, ResetDropsTheDelayedFlightOfTheAttempt) {
    Rig r;
    r.Slide(1);
    r.body->Bounce(true, 1);
    r.body->ResetJump();
    r.states->ResetState(false);
    // The take-off left a change to FLYING pending. A full second outlasts that delay, so a change
    // that survived the reset would show in the state below.
    r.engine.RunFrames(60);
    EXPECT_EQ(r.states->GetCurrentState(), State::STATE_GATE);
    EXPECT_EQ(r.states->aerodynamics, AerodynamicsType::PARTIAL);
    EXPECT_EQ(r.rb->Position(), r.h.hill->initialPosition);
    EXPECT_EQ(r.body->GetBounceForcePerc(), 0);
}

TEST(BodyController, StateChangesReachDragAndGravity) {
    Rig r;
    EXPECT_FALSE(r.states->SetState(State::STATE_FLYING));
    EXPECT_EQ(r.states->GetCurrentState(), State::STATE_GATE);
    EXPECT_FALSE(r.states->SetState(State::STATE_FLYING, true));  // forced: done, but still refused
    EXPECT_EQ(r.states->GetCurrentState(), State::STATE_FLYING);
    EXPECT_TRUE(r.states->SetState(State::STATE_LANDED));
    EXPECT_FLOAT_EQ(r.rb->LinearDrag(), 0.1f);  // a test jumper keeps 0.1 in every state
    r.states->SetLanding(LandingType::FALL);
    // LANDED is accepted again once the landing is set to a fall. GATE is refused from here; the
    // reset test gets back to it through ResetState.
    EXPECT_TRUE(r.states->SetState(State::STATE_LANDED));
    EXPECT_FALSE(r.states->SetState(State::STATE_GATE));
    EXPECT_TRUE(r.states->SetState(State::STATE_ENDED));
}

TEST(SkillFactors, FromLevels) {
    // Without a profile the player type decides: DIRECT gets the top factors, PLAYER the lowest
    // level's.
    SkiJumperProperties::SkillFactors top = SkiJumperProperties::SkillFactors::FromProfile(nullptr, PlayerType::DIRECT);
    EXPECT_FLOAT_EQ(top.equipmentBounce, 1);
    EXPECT_FLOAT_EQ(top.suit, 1);
    EXPECT_EQ(top.skisLevel, 3);
    SkiJumperProperties::SkillFactors none =
        SkiJumperProperties::SkillFactors::FromProfile(nullptr, PlayerType::PLAYER);
    EXPECT_FLOAT_EQ(none.stability, 0.98f);
    EXPECT_FLOAT_EQ(none.stabilityTop, 1);
    EXPECT_EQ(none.skisLevel, 0);
    SkiJumperProperties::SkillFactors low = SkiJumperProperties::SkillFactors::AtLevel(0);
    EXPECT_FLOAT_EQ(low.equipmentBounce, 0.98f);
    EXPECT_EQ(low.skisLevel, 0);
}

}  // namespace
