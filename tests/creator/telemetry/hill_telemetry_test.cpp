// The hill's standard figures from a synthetic in-run and landing profile, the take-off table's
// length, and the statistics over lists.
#include "creator/telemetry/hill_telemetry.h"
#include "tests/creator/telemetry/telemetry_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr float F = std::numeric_limits<float>::max();

TEST(HillTelemetry, TheStandardFiguresOfASyntheticHill) {
    SyntheticTelemetryHill venue;
    LogCapture log;
    HillTelemetry HT;
    HT.UpdateTelemetry(venue.hill, venue.IRD, venue.SD);
    struct Case {
        const char* name;
        float value;
        float expected;
    };
    const Case cases[] = {
        {"kPoint", HT.kPoint, 90},
        {"hillSize", HT.hillSize, 200},
        // The in-run's top at 40 m, the profile's base 3 m below the edge.
        {"towerHeight", HT.towerHeight, 43},
        // 46.65 + 33.13 + 5.09 + 5.09
        {"inrunLength", HT.inrunLength, 89.96f},
        // atan(24 / 40)
        {"inrunAngle", HT.inrunAngle, 30.96f},
        // From the edge to the start of the table's last segment: one 5.09 m segment.
        {"takeoffLength", HT.takeoffLength, 5.09f},
        {"takeoffAngle", HT.takeoffAngle, 11},
        {"takeoffHeight", HT.takeoffHeight, 3},
        // K lies 33.43 m down the 30 degree piece, which starts 56.57 m along at (40, -43):
        // (40 + 33.43 cos 30, -43 - 33.43 sin 30) = (68.95, -59.72).
        {"h", HT.h, 59.72f},
        {"n", HT.n, 68.95f},
        {"landingAngle", HT.landingAngle, 30},
        {"beta0", HT.beta0, 45},
        {"betaK", HT.betaK, 30},
        // 200 m lies on the out-run piece (148.94 .. 229.16 m): atan(5.81 / 80).
        {"betaL", HT.betaL, 4.16f},
        {"Zu", HT.Zu, 95},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 0.01f) << c.name;
    EXPECT_EQ(HT.takeOffVelocityMin, F);
    EXPECT_EQ(HT.takeOffVelocityMax, -F);
    EXPECT_EQ(HT.landingVelocityAvg, -F);
    EXPECT_EQ(HT.landingAngleMin, F);
    EXPECT_TRUE(log.Contains("HILL TELEMETRY:  kPoint: 90"));
}

TEST(HillTelemetry, ATableLengthSettingStandsForTheMeasuredOne) {
    SyntheticTelemetryHill venue;
    venue.hill.inrun.tableLength = 6.5f;
    HillTelemetry HT;
    HT.UpdateTelemetry(venue.hill, venue.IRD, venue.SD);
    EXPECT_FLOAT_EQ(HT.takeoffLength, 6.5f);
}

TEST(HillTelemetry, TheFlatSurfaceEndsBeforeTheFirstSegmentThatTurnsAway) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> line;
        float expected;
    };
    const Case cases[] = {
        // p1->p2 and p2->p3 within 5 degrees of p0->p1, p3->p4 at 30: p0->p1 + p1->p2 = 10 + 10.006.
        {"straight table", {{0, 0}, {-10, 0}, {-20, 0.35f}, {-30, 0.35f}, {-40, 6.1f}}, 20.0061f},
        // A reversed table that dips a few centimetres: its directions lie on both sides of 180
        // degrees (-179.4 and 178.9) and are less than 2 degrees apart: 5.0003 + 5.001.
        {"across 180 degrees", {{0, 0}, {-5, -0.05f}, {-10, 0.05f}, {-15, 0.1f}, {-40, 20}}, 10.0013f},
        {"one segment", {{0, 0}, {-7, 0}}, 7},
        {"no segment", {{0, 0}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HillTelemetry::FindFlatSurfaceLength(c.line, 5), c.expected, 0.001f) << c.name;
}

TEST(HillTelemetry, AnAngleBeyondTheProfileFailsWithAnErrorLine) {
    SyntheticTelemetryHill venue;
    LogCapture log;
    // The profile ends 229.16 m along.
    EXPECT_EQ(HillTelemetry::TryGetAngleOf(240, venue.SD), HillTelemetry::FailedAngle);
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "EXCEPTION: "));
    EXPECT_NEAR(HillTelemetry::TryGetAngleOf(228, venue.SD), 4.16f, 0.01f);
}

TEST(HillTelemetry, ListStatistics) {
    const std::vector<float> list = {4, 1, 7};
    struct Case {
        std::vector<float> list;
        ValueType type;
        float expected;
    };
    const Case cases[] = {
        {list, ValueType::MIN, 1}, {list, ValueType::MAX, 7}, {list, ValueType::AVG, 4},
        {{}, ValueType::MIN, -F},  {{}, ValueType::AVG, -F},  {list, static_cast<ValueType>(3), -F},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HillTelemetry::GetValueFromList(c.list, c.type), c.expected) << static_cast<int>(c.type);
}

// Each take-off refreshes the windows, which needs a scene.
using HillTelemetryInScene = EngineStoreTest;

TEST_F(HillTelemetryInScene, SpeedsKeepTheirRunningStatistics) {
    SyntheticTelemetryHill venue;
    HillTelemetry HT;
    HT.UpdateTelemetry(venue.hill, venue.IRD, venue.SD);
    HT.UpdateTelemetryOnTakeoff(88);
    HT.UpdateTelemetryOnTakeoff(90);
    HT.UpdateTelemetryOnLanding(95, 0);
    EXPECT_EQ(HT.takeOffVelocityMin, 88);
    EXPECT_EQ(HT.takeOffVelocityMax, 90);
    EXPECT_EQ(HT.takeoffVelocityAvg, 89);
    EXPECT_EQ(HT.landingVelocityMin, 95);
    EXPECT_EQ(HT.landingAngleMin, 0);
}

}  // namespace
