/*
 * Pins down the weather and trail calculations with worked numbers: snow size, speed and emission,
 * the trail drawn in a jump state, and the flag's yaw and cloth acceleration. The functions are
 * called with plain values and their results compared directly, so no scene, store or frame is
 * needed.
 */
#include "presentation/weather/flag_controller.h"
#include "presentation/weather/snow_parameters.h"
#include "presentation/weather/trails_modes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Handed to SnowIntensity as its last argument; a fixed midpoint gives the same answer on each
// run, so exact figures can be expected.
float Middle(float a, float b) { return (a + b) / 2; }

TEST(SnowParameters, ConditionsMapToSizeSpeedAndEmission) {
    EXPECT_FALSE(SnowParameters::Snows(0.1f));
    EXPECT_TRUE(SnowParameters::Snows(0.11f));
    struct Case {
        float intensity, size, weight;
        bool autumn;
        float startSize, speed, emission;
    };
    // Emission follows intensity at 2000 x: 0.11 gives 220 and 0.5 gives 1000. The speed in these
    // rows is half the weight in winter (0.2 gives 0.1) and the weight plus 0.5 in autumn (0.2
    // gives 0.7).
    for (const Case& c :
         {Case{0.11f, 0.04f, 0.2f, false, 0.015f, 0.1f, 220}, Case{0.5f, 0.5f, 1, false, 0.15f, 0.5f, 1000},
          Case{1, 2, 0.5f, false, 0.3f, 0.25f, 2000}, Case{0.5f, 0.5f, 0.2f, true, 0.15f, 0.7f, 1000},
          Case{0.5f, 0.5f, 1, true, 0.15f, 1.5f, 1000}}) {
        const auto p = SnowParameters::SnowIntensity(c.intensity, c.size, c.weight, c.autumn, {0, 0}, Middle);
        EXPECT_NEAR(p.startSize, c.startSize, 1e-6f) << c.size;
        EXPECT_NEAR(p.simulationSpeed, c.speed, 1e-6f) << c.weight << " autumn " << c.autumn;
        EXPECT_NEAR(p.simulationSpeedReversed, 1 / c.speed, 1e-4f);
        EXPECT_NEAR(p.emission, c.emission, 1e-3f);
    }
    // The wind drifts the flakes: 2.5 x the wind on top of the fall.
    const auto windy = SnowParameters::SnowIntensity(0.5f, 0.5f, 1, false, {2, -1}, Middle);
    // For the wind {2, -1}, x is 2.5 x 2 = 5; y is -2.5 from the wind on top of a fall of -15.
    EXPECT_EQ(windy.initialVelocity, glm::vec2(5, -17.5f));
    // Weight 0.2 in winter: the camera's velocity counts ten times.
    const auto light = SnowParameters::SnowIntensity(0.5f, 0.5f, 0.2f, false, {0, 0}, Middle);
    // The simulation speed is 0.1, so its inverse is 10, and a camera velocity of 1 along x turns
    // a drift of 0 into -10.
    EXPECT_NEAR(
        SnowParameters::CompensatedVelocity(light.initialVelocity, {1, 1}, light.simulationSpeedReversed, false).x, -10,
        1e-4f);
    // With the last argument true, a camera velocity of 10 shifts the fall by just 2, from -20 to
    // -22, where full compensation would give -30.
    EXPECT_NEAR(SnowParameters::CompensatedVelocity({0, -20}, {0, 10}, 1, true).y, -22, 1e-5f);
}

TEST(SnowParameters, EmissionRisesWithTheJumpersSpeed) {
    EXPECT_EQ(SnowParameters::EmissionFactor(0, 1), 1);
    EXPECT_EQ(SnowParameters::EmissionFactor(30, 1), 1);
    // These points lie on 1 + (speed - 30) / 48: 60 / 48 adds 1.25 at 90, and 120 / 48 adds 2.5 at
    // 150. Below 30 the factor is held at 1.
    EXPECT_NEAR(SnowParameters::EmissionFactor(90, 1), 2.25f, 1e-6f);
    EXPECT_NEAR(SnowParameters::EmissionFactor(150, 1), 3.5f, 1e-6f);
}

TEST(TrailsModes, TheJumpDrawsSkiTrailsOrTheFallTrailAfterTouchdown) {
    using TrailsModes::ForState;
    EXPECT_EQ(ForState(State::STATE_GATE, LandingType::DSQ), Trails::NONE);
    EXPECT_EQ(ForState(State::STATE_FLYING, LandingType::TELEMARK), Trails::NONE);
    for (LandingType landing : {LandingType::STANDARD, LandingType::TELEMARK, LandingType::TOUCH})
        EXPECT_EQ(ForState(State::STATE_LANDED, landing), Trails::SKIIS);
    EXPECT_EQ(ForState(State::STATE_LANDED, LandingType::FALL), Trails::FALL);
    // An empty result differs from Trails::NONE: the ended state selects no mode, even after a
    // fall.
    EXPECT_EQ(ForState(State::STATE_ENDED, LandingType::FALL), std::nullopt);

    struct Row {
        Trails mode;
        bool centre, skis, follow, park;
        std::optional<Trails> previous;
    };
    for (const Row& r : {Row{Trails::SKIIS, false, true, true, false, Trails::SKIIS},
                         Row{Trails::FALL, true, false, true, false, Trails::FALL},
                         Row{Trails::NONE, false, false, false, true, Trails::NONE},
                         Row{Trails::SUSPEND, false, false, true, false, std::nullopt}}) {
        const auto s = TrailsModes::For(r.mode);
        EXPECT_EQ(s.centreEmits, r.centre) << static_cast<int>(r.mode);
        EXPECT_EQ(s.skisEmit, r.skis) << static_cast<int>(r.mode);
        EXPECT_EQ(s.follow, r.follow) << static_cast<int>(r.mode);
        EXPECT_EQ(s.park, r.park) << static_cast<int>(r.mode);
        EXPECT_EQ(s.previous, r.previous) << static_cast<int>(r.mode);
    }
}

TEST(FlagController, TheWindTurnsThePoleAndDrivesTheCloth) {
    EXPECT_EQ(FlagController::PoleYaw(90), 90);
    EXPECT_EQ(FlagController::PoleYaw(0), 180);
    // NaN must be handled apart, because it fails every ordinary comparison; it ends at the same
    // 180 as a zero input.
    EXPECT_EQ(FlagController::PoleYaw(std::nanf("")), 180);
    EXPECT_EQ(FlagController::ConstantAcceleration(0), glm::vec3(0.5f, 0, 0));
    EXPECT_EQ(FlagController::RandomAcceleration(0), glm::vec3(0.5f, 0, 0.5f));
    EXPECT_EQ(FlagController::ConstantAcceleration(2), glm::vec3(9.5f, 0, 0));
    EXPECT_EQ(FlagController::RandomAcceleration(2), glm::vec3(2.5f, 0, 4.5f));
}

}  // namespace
