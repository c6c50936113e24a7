// What the telemetry window shows as the jumper's reports come in, and when it is brought up to
// date; and that the reports count only while a venue is edited in the creator.
#include "jumper/physics/jump_telemetry_hooks.h"
#include "tests/creator/telemetry/telemetry_fixture.h"

#include <gtest/gtest.h>

namespace {

JumpTelemetryHooks& Jumper() { return JumpTelemetryHooks::Current(); }

void Land(float impulse, float distance = 95, float speed = 92) {
    Jumper().touchdown({speed, impulse, 6.2f, 3.1f, distance});
}

TEST_F(TelemetryWindowTest, AFreshBuildShowsNoJumpFiguresAndNoFlightHeight) {
    BuildInCreator(SyntheticTelemetryHill());
    for (int row : {1, 3, 4, 5, 6})
        for (int cell = 1; cell <= 3; ++cell) EXPECT_EQ(Jumps(row, cell), "-") << row << " " << cell;
    EXPECT_EQ(Jumps(2, 1), "0.0 m");
    EXPECT_EQ(Caption("Section2/V6/Value1"), "JUMP MAX");
}

TEST_F(TelemetryWindowTest, TheHillsFiguresInTheirFormats) {
    BuildInCreator(SyntheticTelemetryHill());
    const char* expected[] = {"200 m", "90 m",   "43.00 m", "89.96 m", "31.0°", "5.09 m", "11.0°", "3.00 m",
                              "30.0°", "59.7 m", "69.0 m",  "45.0°",   "30.0°", "4.2°",   "95.0 m"};
    for (int row = 1; row <= 15; ++row) EXPECT_EQ(HillFigure(row), expected[row - 1]) << row;
}

// An HS beyond the built profile has no slope angle; the window shows it as missing rather than
// as a figure of -99999 degrees.
TEST_F(TelemetryWindowTest, AnAngleThatCouldNotBeComputedShowsAsMissing) {
    SyntheticTelemetryHill venue;
    venue.hill.construction.hill_size = 240;
    BuildInCreator(venue);
    EXPECT_EQ(Telemetry::telemetry.HT.betaL, HillTelemetry::FailedAngle);
    EXPECT_EQ(HillFigure(14), "-");
}

TEST_F(TelemetryWindowTest, TwoTakeOffsShowTheirMeanAndRange) {
    BuildInCreator(SyntheticTelemetryHill());
    Jumper().takeOff(88);
    Jumper().takeOff(90);
    EXPECT_EQ(Jumps(1, 1), "89.0 km/h");
    EXPECT_EQ(Jumps(1, 2), "88.0 km/h");
    EXPECT_EQ(Jumps(1, 3), "90.0 km/h");
    EXPECT_EQ(Caption("Section2/V1/Value1"), "AVG");
}

// The impulse the solver applied is a force over a time: the window gives it in newton seconds.
TEST_F(TelemetryWindowTest, ALandingImpulseShowsInNewtonSecondsInEveryCell) {
    BuildInCreator(SyntheticTelemetryHill());
    Land(1234.5f);
    for (int cell = 1; cell <= 3; ++cell) EXPECT_EQ(Jumps(4, cell), "1234.5 N·s");
    EXPECT_EQ(Jumps(5, 1), "95.0 m");
    EXPECT_EQ(Jumps(3, 2), "92.0 km/h");
    // In-run 6.2 s and flight 3.1 s.
    EXPECT_EQ(Jumps(6, 1), "9.3 s");
    EXPECT_EQ(Jumps(6, 2), "6.2 s");
    EXPECT_EQ(Jumps(6, 3), "3.1 s");
}

TEST_F(TelemetryWindowTest, ARisingFlightRefreshesTheWindowOncePerHalfMetre) {
    BuildInCreator(SyntheticTelemetryHill());
    const struct {
        float height;
        const char* shown;
    } steps[] = {{0.4f, "0.0 m"}, {0.6f, "0.6 m"}, {0.9f, "0.6 m"}, {1.2f, "1.2 m"}};
    for (const auto& step : steps) {
        Jumper().flight(step.height);
        EXPECT_EQ(Jumps(2, 1), step.shown) << step.height;
    }
    EXPECT_FLOAT_EQ(Telemetry::telemetry.JT.flightHeightMax, 1.2f);
}

// The flight height row keeps the greatest height of all jumps under MAX and the lowest of the
// jumps' greatest heights under MIN.
TEST_F(TelemetryWindowTest, TheFlightHeightMinimumIsTheLowestJumpsHeight) {
    BuildInCreator(SyntheticTelemetryHill());
    for (float height : {1.0f, 3.0f, 2.0f}) Jumper().flight(height);
    Land(900);
    for (float height : {0.5f, 1.8f, 1.2f}) Jumper().flight(height);
    Land(800);
    EXPECT_EQ(Jumps(2, 1), "3.0 m");
    EXPECT_EQ(Jumps(2, 2), "1.8 m");
    EXPECT_EQ(Caption("Section2/V2/Value2"), "MIN");
    EXPECT_EQ(Jumps(2, 3), "3.0 m");
}

TEST_F(TelemetryWindowTest, TheRecordStartsAfreshWithEveryBuildOfTheVenue) {
    const SyntheticTelemetryHill venue;
    BuildInCreator(venue);
    Jumper().takeOff(88);
    Land(1000);
    BuildInCreator(venue);
    EXPECT_TRUE(Telemetry::telemetry.HT.takeOffVelocities.empty());
    EXPECT_EQ(Jumps(1, 1), "-");
    EXPECT_EQ(Jumps(4, 1), "-");
}

TEST_F(TelemetryWindowTest, ReportsCountOnlyWhileAVenueIsEditedInTheCreator) {
    const SyntheticTelemetryHill venue;
    struct Case {
        GameMode mode;
        bool withHill;
        bool wasOn;
        bool on;
    };
    // In the creator without a current hill the switch stays as it was.
    const Case cases[] = {
        {GameMode::CREATOR_MODE, true, false, true},    {GameMode::CREATOR_MODE, false, true, true},
        {GameMode::CREATOR_MODE, false, false, false},  {GameMode::TRAINING, true, true, false},
        {GameMode::CREATOR_TESTING, true, true, false}, {GameMode::TOURNAMENT, true, false, false},
    };
    for (const Case& c : cases) {
        PlayGameOf(c.mode);
        Telemetry::Turn(c.wasOn);
        Telemetry::VenueBuilt(c.mode, c.withHill ? &venue.hill : nullptr, &venue.IRD, &venue.SD);
        EXPECT_EQ(Telemetry::isOn(), c.on) << static_cast<int>(c.mode);
        Jumper().takeOff(88);
        Jumper().flight(2);
        Land(1000);
        EXPECT_EQ(Telemetry::telemetry.HT.takeOffVelocities.size(), c.on ? 1u : 0u);
        EXPECT_EQ(Telemetry::telemetry.HT.landingImpacts.size(), c.on ? 1u : 0u);
        EXPECT_EQ(Telemetry::telemetry.JT.flightHeightMax, c.on ? 2 : 0);
    }
}

// A record the creator left on does not follow the player into a training jump.
TEST_F(TelemetryWindowTest, ARecordLeftOnIsSilentInAnotherGame) {
    BuildInCreator(SyntheticTelemetryHill());
    PlayGameOf(GameMode::TRAINING);
    Jumper().takeOff(88);
    Land(1000);
    EXPECT_TRUE(Telemetry::telemetry.HT.takeOffVelocities.empty());
    EXPECT_TRUE(Telemetry::telemetry.HT.landingImpacts.empty());
}

}  // namespace
