#include "jumper/physics/values_meter.h"

#include "jumper/simulation/sim_control.h"
#include "jumper/simulation/sim_trigger.h"
#include "tests/jumper/parked_test_jumper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Rig : ParkedTestJumper {
    // Parks the body with its ski centre `height` above the line `line` at x.
    void ParkAbove(const std::vector<glm::vec2>& line, float x, float height) {
        auto below = std::find_if(line.begin(), line.end(), [x](glm::vec2 p) { return p.x >= x; });
        glm::vec2 ground = *below;
        rb->SetPosition({ground.x, ground.y + height + JumpConstants::BodyColliderRadius});
        engine.RunFrame();
    }
    // The slope angle of `line` at x, as the ski line's angle about z (0..360).
    static float LineAngleAt(const std::vector<glm::vec2>& line, float x) {
        for (size_t i = 1; i < line.size(); ++i) {
            if (line[i].x < x) continue;
            glm::vec2 d = line[i] - line[i - 1];
            return 360 + std::atan2(d.y, d.x) * 57.29578f;
        }
        return 360;
    }
};

TEST(ValuesMeter, TouchingBelowAQuarterMetre) {
    struct Case {
        bool onTrack;
        float x;
        float height;
        bool touching;
    };
    // On the flat run-out the ground lies straight below; on the 35 degree in-run the slanted ray
    // meets the track 0.05 x height forward, a little lower.
    const Case cases[] = {
        {false, 200, 0.2f, true}, {false, 200, 0.25f, false}, {true, -60, 0.2f, true}, {true, -60, 0.3f, false}};
    for (const Case& c : cases) {
        Rig r;
        r.ParkAbove(c.onTrack ? r.h.inrun : r.h.slope, c.x, c.height);
        EXPECT_EQ(r.meter->IsTouchingTheGroundOrTrack(), c.touching) << c.x << " " << c.height;
        if (!c.onTrack) {
            EXPECT_EQ(r.meter->IsTouchingTheGround(), c.touching) << c.height;
            EXPECT_NEAR(r.meter->DistanceToGround(), c.height, 1e-4);
        }
    }
}

TEST(ValuesMeter, RoundingSpeedFollowsTheStates) {
    Rig r;
    EXPECT_FLOAT_EQ(r.meter->GetRoundingSpeed(), 250);  // at the gate
    r.states->SetState(State::STATE_PREBOUNCE, true);
    EXPECT_FLOAT_EQ(r.meter->GetRoundingSpeed(), 2);
    r.states->SetState(State::STATE_BOUNCE, true);  // the take-off's ramp runs on
    r.engine.RunFrames(3);
    EXPECT_FLOAT_EQ(r.meter->GetRoundingSpeed(), 2);
    r.engine.RunFrames(9);
    EXPECT_FLOAT_EQ(r.meter->GetRoundingSpeed(), 10);
    r.states->SetState(State::STATE_INAIR, true);
    EXPECT_FLOAT_EQ(r.meter->GetRoundingSpeed(), 2);
    r.states->SetState(State::STATE_FLYING, true);
    r.engine.RunFrames(12);
    EXPECT_FLOAT_EQ(r.meter->GetRoundingSpeed(), 2);
    r.engine.RunFrames(40);
    EXPECT_FLOAT_EQ(r.meter->GetRoundingSpeed(), 10);
    r.states->SetState(State::STATE_LANDED, true);
    r.engine.RunFrames(45);  // halfway through the 1.5 s move to 250
    EXPECT_NEAR(r.meter->GetRoundingSpeed(), 130, 5);
    r.engine.RunFrames(46);
    EXPECT_FLOAT_EQ(r.meter->GetRoundingSpeed(), 250);
}

// The wind turns the skis by its angle alone, so still air does too: from behind (0 degrees) they
// sit a degree lower, from -135 half a degree, from 135 or 180 not at all. Over the hill's ski
// angle of 2 the table gives 12 degrees at a flying angle of 0.
TEST(ValuesMeter, TheWindsAngleTurnsTheSkisEvenInStillAir) {
    struct Case {
        float windAngle;
        float skiAngle;
    };
    const Case cases[] = {{0, 11}, {-135, 11.5f}, {135, 12}, {180, 12}};
    for (const Case& c : cases) {
        Rig r;
        r.h.hill->wind.GetWindGenerator(WindIndex::WIND_A0_D0).SetWindProperties(c.windAngle, 0, LockWindState::STATIC);
        r.meter->SetAngleOfAttackOffset(2);
        r.meter->CalculateSkisAngle(0, 0);
        EXPECT_FLOAT_EQ(r.meter->GetSkisAngle(true), c.skiAngle) << c.windAngle;
        EXPECT_FLOAT_EQ(r.meter->GetSkisAngle(false), c.skiAngle) << c.windAngle;
    }
}

// A test jumper's whole jump, frame by frame.
TEST(ValuesMeter, ReadingsThroughATestJump) {
    Rig r;
    float distance = -1;
    r.sjrb->GetComponent<SimTrigger>()->onLanded = [&](float d) { distance = d; };
    auto* control = r.sjrb->GetComponent<SimControl>();
    control->SetProperties({});
    EXPECT_NEAR(r.meter->GetSoundScaler(), 0, 1e-3);
    EXPECT_NEAR(r.meter->GetRelativeHeight(), 1, 1e-2);
    EXPECT_FLOAT_EQ(r.meter->GetVelocityAngleSafe(), r.meter->GetRotationZEuler());  // standing still
    control->PlaySim();

    float steps = 0, lastScaler = 0, lastHeight = r.meter->GetHeight();
    bool straightSeen = false;
    r.engine.RunUntil(
        [&] {
            State state = r.states->GetCurrentState();
            float x = r.sjrb->transform.Position().x;
            steps += r.meter->GetXStep();
            EXPECT_GE(r.meter->GetSoundScaler(), lastScaler - 1e-4);
            EXPECT_LE(r.meter->GetHeight(), lastHeight + 1.5f);
            lastScaler = r.meter->GetSoundScaler();
            lastHeight = r.meter->GetHeight();
            if (state == State::STATE_SLIDE && x > -75 && x < -55) {
                // On the straight of the in-run, both skis on the track: the skis along it, moving.
                EXPECT_TRUE(r.meter->IsTouchingTheGroundOrTrack());
                EXPECT_NEAR(r.meter->GetRotationZEuler(), 325, 0.5f);
                EXPECT_FLOAT_EQ(r.meter->GetVelocityAngleSafe(), r.meter->GetVelocityAngle());
                straightSeen = true;
            }
            if (state == State::STATE_FLYING && r.meter->DistanceToGround() > 2) {
                EXPECT_FALSE(r.meter->IsTouchingTheGroundOrTrack());
            }
            return distance >= 0;
        },
        60 * 30);
    ASSERT_GE(distance, 0);
    EXPECT_TRUE(straightSeen);
    EXPECT_NEAR(steps, r.meter->GetLengthFromGate(), 1e-2);
    EXPECT_NEAR(r.meter->GetLengthFromGate(), r.sjrb->transform.Position().x - r.h.hill->initialPosition.x, 1e-3);
    EXPECT_GT(r.meter->GetDistanceFromThreshold(), 60);
    // Landed, the ski rays read the landing hill and the line settles onto it.
    r.engine.RunFrames(120);
    EXPECT_TRUE(r.meter->IsTouchingTheGround());
    float x = r.sjrb->transform.Position().x;
    EXPECT_NEAR(r.meter->GetRotationZEuler(), Rig::LineAngleAt(r.h.slope, x), 2);
    EXPECT_GT(r.meter->GetSoundScaler(), 0.3f);
}

}  // namespace
