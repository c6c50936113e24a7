// A test jumper flown on a synthetic hill feeds the creator's telemetry through the jumper's
// reports: one take-off speed, the flight's height and the touchdown's figures.
#include "creator/telemetry/telemetry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/values_meter.h"
#include "jumper/simulation/sim_control.h"
#include "jumper/simulation/sim_trigger.h"
#include "tests/creator/telemetry/telemetry_fixture.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using TestJumpTelemetry = StoreTest;

TEST_F(TestJumpTelemetry, ATestJumpIsRecordedFromTakeOffToTouchdown) {
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    Telemetry::Install();
    // The mode is set along with the switch because a record left on stays empty in a game other
    // than the creator.
    PlayGameOf(GameMode::CREATOR_MODE);
    Telemetry::Turn(true);
    SyntheticHill h = SyntheticHill::Build();
    h.Spawn();
    GameObject* jumper = JumperBody::Create(nullptr, PlayerType::SIMULATION, *h.hill, WindIndex::WIND_A0_D0);
    // A value below 0 means that no landing has been reported, so the wait further down ends as
    // soon as the callback stores a real distance.
    float distance = -1;
    jumper->GetComponent<SimTrigger>()->onLanded = [&distance](float d) { distance = d; };
    engine.RunFrame();
    jumper->GetComponent<SimControl>()->PlaySim();
    // With frames of 1/60 s the limit of 60 * 30 frames gives the jump 30 s; if no landing comes
    // in that time, distance is still -1 and the next assertion ends the test.
    engine.RunUntil([&] { return distance >= 0; }, 60 * 30);
    ASSERT_GT(distance, 0);

    const ConstructionTelemetry& record = Telemetry::telemetry;
    // The size must be asserted, not just expected, since the next line reads element 0.
    ASSERT_EQ(record.HT.takeOffVelocities.size(), 1u);
    EXPECT_GT(record.HT.takeOffVelocities[0], 70);
    const auto* meter = jumper->GetComponent<ValuesMeter>();
    EXPECT_NEAR(record.JT.flightHeightMax, meter->GetMaxFlightHeight(), 0.5f);
    EXPECT_GT(record.JT.flightHeightMax, 1);
    ASSERT_EQ(record.HT.landingDistances.size(), 1u);
    EXPECT_FLOAT_EQ(record.HT.landingDistances[0], distance);
    EXPECT_FLOAT_EQ(record.HT.flightTimes[0], meter->FlightTime());
    EXPECT_GT(record.HT.inrunTimes[0], 2);
    EXPECT_GT(record.HT.landingVelocities[0], 60);
    EXPECT_GT(record.HT.landingImpacts[0], 0);
    // After a single jump the list kept for the jump and the one kept for the hill hold the same
    // one impulse.
    EXPECT_EQ(record.JT.landingImpacts, record.HT.landingImpacts);
}

}  // namespace
