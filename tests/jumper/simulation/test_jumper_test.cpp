/*
 * Flies the simulation jumper down the synthetic hill on a headless engine and checks the landing,
 * its repeatability, the effect of wind and the landing prediction. FlyTestJumper runs one whole
 * jump and returns its figures, which the first four tests check or compare. The Shoot test
 * repeats that set-up inline, since it polls SimControl frame by frame. In both, the landing
 * callback is attached before PlaySim, and the distance it writes, -1 until then, ends the run.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/values_meter.h"
#include "jumper/simulation/sim_control.h"
#include "jumper/simulation/sim_trigger.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/synthetic_hill.h"

#include <gtest/gtest.h>

namespace {

struct Flight {
    float takeOffSpeed = 0;  // km/h at the edge
    // Stays -1 until the landing callback writes it; FlyTestJumper takes a value of 0 or more as
    // landed.
    float distance = -1;
    float flightTime = 0;
    float maxHeight = 0;
    State endState = State::STATE_GATE;
};

// Each call builds its own engine, hill and jumper. The engine is declared first and so destroyed
// last, after the hill the jumper was created on.
Flight FlyTestJumper(WindIndex wind, ControlParameters controls = {}) {
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    SyntheticHill h = SyntheticHill::Build();
    h.Spawn();
    GameObject* jumper = JumperBody::Create(nullptr, PlayerType::SIMULATION, *h.hill, wind);
    Flight f;
    jumper->GetComponent<SimTrigger>()->onLanded = [&f](float d) { f.distance = d; };
    auto* control = jumper->GetComponent<SimControl>();
    auto* manager = jumper->GetComponent<StateManager>();
    auto* meter = jumper->GetComponent<ValuesMeter>();
    engine.RunFrame();
    control->SetProperties(controls);
    control->PlaySim();
    engine.RunUntil(
        [&] {
            // The speed is taken on the first frame seen in STATE_INAIR; 0 marks it as not yet
            // taken, so later frames leave it alone.
            if (manager->GetCurrentState() == State::STATE_INAIR && f.takeOffSpeed == 0)
                f.takeOffSpeed = meter->GetVelocityKmH();
            return f.distance >= 0;
        },
        60 * 30);
    f.flightTime = meter->FlightTime();
    f.maxHeight = meter->GetMaxFlightHeight();
    f.endState = manager->GetCurrentState();
    return f;
}

TEST(TestJumper, FliesTheHillAndLands) {
    Flight f = FlyTestJumper(WindIndex::WIND_A0_D0);
    EXPECT_EQ(f.endState, State::STATE_LANDED);
    EXPECT_GT(f.distance, 60);
    EXPECT_GT(f.takeOffSpeed, 70);
}

TEST(TestJumper, SameRunGivesTheSameDistance) {
    Flight a = FlyTestJumper(WindIndex::WIND_A0_D0);
    Flight b = FlyTestJumper(WindIndex::WIND_A0_D0);
    // Exact equality, with no tolerance: with the same fixed frame time and the same inputs, even
    // a difference in the last bit counts as a change.
    EXPECT_EQ(a.distance, b.distance);
}

TEST(TestJumper, HeadWindCarriesFurther) {
    Flight calm = FlyTestJumper(WindIndex::WIND_A0_D0);
    Flight head = FlyTestJumper(WindIndex::WIND_A100_D0);  // 135 degrees: up against the jumper
    EXPECT_GT(head.distance, calm.distance);
    EXPECT_FLOAT_EQ(head.takeOffSpeed, calm.takeOffSpeed);  // a head wind does not brake the in-run
}

TEST(TestJumper, TailWindSpeedsTheInRun) {
    Flight calm = FlyTestJumper(WindIndex::WIND_A0_D0);
    Flight tail = FlyTestJumper(WindIndex::WIND_A100_D8);  // 315 degrees: down from behind
    // At 315 degrees the wind's x is positive and its y negative, so it pushes down along the
    // in-run; the gain must exceed 3 km/h.
    EXPECT_GT(tail.takeOffSpeed, calm.takeOffSpeed + 3);
}

TEST(TestJumper, ShootPredictsTheLandingWhileFlying) {
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    SyntheticHill h = SyntheticHill::Build();
    h.Spawn();
    GameObject* jumper = JumperBody::Create(nullptr, PlayerType::SIMULATION, *h.hill, WindIndex::WIND_A0_D0);
    float distance = -1;
    jumper->GetComponent<SimTrigger>()->onLanded = [&](float d) { distance = d; };
    auto* control = jumper->GetComponent<SimControl>();
    auto* manager = jumper->GetComponent<StateManager>();
    engine.RunFrame();
    control->SetProperties({});
    control->PlaySim();
    EXPECT_EQ(control->Shoot(), -1);  // at the gate
    float firstFlying = -1, lastFlying = -1;
    engine.RunUntil(
        [&] {
            // EXPECT and not ASSERT: the lambda returns bool, and the bare return inside a fatal
            // assertion would not compile here.
            if (manager->GetCurrentState() == State::STATE_SLIDE) {
                EXPECT_EQ(control->Shoot(), -1);
            }
            if (manager->GetCurrentState() == State::STATE_FLYING) {
                lastFlying = control->Shoot();
                // Below 0 means unset, so this keeps the first prediction, while lastFlying is
                // overwritten on each flying frame and ends as the last one before touch-down.
                if (firstFlying < 0) firstFlying = lastFlying;
            }
            return distance >= 0;
        },
        60 * 30);
    ASSERT_GT(distance, 0);
    // Straight on from the take-off, with no gravity bending it down, the line reaches far beyond
    // the landing; just before the touch-down it points almost at it.
    EXPECT_GT(firstFlying, distance + 20);
    EXPECT_NEAR(lastFlying, distance, 2);
    EXPECT_EQ(control->Shoot(), -1);  // landed
}

TEST(ControlParameters, FullConstructor) {
    ControlParameters p(7, 15, 0.2f, 0.75f, 1, 1, 0.5f, 0, 1, true);
    EXPECT_EQ(p.internal_index, 7);
    EXPECT_FLOAT_EQ(p.angleEnd, 0.2f);
    EXPECT_EQ(p.color, ColorS(1, 0.5f, 0, 1));
    EXPECT_TRUE(p.trailsEnabled);
    EXPECT_FALSE(p.finished);
    // No argument above is 3, so the skis and stab levels are not simply passed through.
    EXPECT_EQ(p.profile.props.skis, 3);
    EXPECT_EQ(p.profile.props.stab, 3);
    EXPECT_EQ(ControlParameters().color, ColorS(1, 1, 1, 1));
}

}  // namespace
