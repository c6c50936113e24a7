// The built-in hills fly like real hills: take-off speeds by hill size, good jumps between K and
// HS close above the slope, weak and missed take-offs shorter, head wind longer and tail wind
// shorter, on a small, a normal, a large and a ski-flying hill.
#include "engine/core/game_object.h"
#include "jumper/control/movement_control.h"
#include "jumper/simulation/headless_hill.h"
#include "jumper/simulation/sim_jump.h"
#include "tests/support/jump_driver.h"
#include "tests/support/player_at_gate.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Calibrated {
    int cid;
    int hid;
    float minSpeed;  // km/h at the take-off edge, calm air, strong test jumper
    float maxSpeed;
    float maxHeight;  // m above the slope
};

const Calibrated Hills[] = {
    {31, 0, 60, 70, 4},    // K40
    {0, 0, 85, 88, 6.5f},  // K90
    {6, 0, 90, 95, 6.5f},  // K120
    {24, 0, 100, 106, 8},  // K200
};

HillComplexData Venue(int cid) {
    std::optional<HillComplexData> venue = ReadBuiltInVenue(cid);
    EXPECT_TRUE(venue) << cid;
    return venue.value_or(HillComplexData{});
}

SimJumpFigures Fly(const HillComplexData& venue, int hid, WindIndex wind, SimJumpSetup setup = {}) {
    std::optional<SimJumpFigures> f = SimJump::Fly(venue, hid, wind, SimIndex::MAX, setup);
    EXPECT_TRUE(f);
    return f.value_or(SimJumpFigures{});
}

// The player's jump with the top skills in calm air: the gate tap, two fingers pressed together
// as the skis reach the take-off window and lifted on the next frame, a finger held through the
// flight to keep the flying angle the strong test jumper holds against the air's lift, one
// landing tap some 0.7 s before touchdown. Gives the jump's report, or nothing without one.
constexpr float SteeredAngle = -1;

std::optional<JumpReport> PlayerJump(const HillComplexData& venue, int hid, bool takeOff = true) {
    std::optional<HeadlessHill> h = HeadlessHill::Build(venue, hid);
    EXPECT_TRUE(h);
    if (!h) return std::nullopt;
    PlayerAtGate player;
    // Calm as the test jumpers' calm preset has it.
    h->hill->wind.SetMainWind(135, 0, LockWindState::STATIC);
    h->Spawn();
    player.CreateJumper(*h->hill, SkiJumperProperties::SkillFactors::AtLevel(3));
    std::optional<JumpReport> report;
    player.control->rateJump = [&report](const JumpReport& r) { report = r; };
    player.StartAttempt();
    JumpDriver driver({
        .takeOff = takeOff,
        .takeOffAt = h->hill->bounceStart.x - 0.5f,
        .steeredAngle = SteeredAngle,
        // Well after leaving the table: the landing posture is ready in time and the flight is
        // not cut short.
        .landingDue = [](const Flight& f) { return f.airFrames > 30 && f.sinking > 0 && f.height < 0.7f * f.sinking; },
    });
    player.engine.RunUntil(
        [&] {
            driver.Step(*player.body);
            return report.has_value();
        },
        60 * 40);
    Destroy(player.root);
    return report;
}

class Calibration : public testing::TestWithParam<Calibrated> {};

TEST_P(Calibration, AGoodJumpLandsBetweenKAndHSCloseAboveTheSlope) {
    const Calibrated& c = GetParam();
    HillComplexData venue = Venue(c.cid);
    const HillConstruction& hill = venue.hills.at(c.hid).construction;
    SimJumpFigures good = Fly(venue, c.hid, WindIndex::WIND_A0_D0);
    EXPECT_EQ(good.landing, "LANDED");
    EXPECT_GE(good.takeOffSpeedKmh, c.minSpeed);
    EXPECT_LE(good.takeOffSpeedKmh, c.maxSpeed);
    EXPECT_GE(good.distance, hill.k_point);
    EXPECT_LE(good.distance, hill.hill_size);
    EXPECT_LE(good.maxHeight, c.maxHeight);
}

TEST_P(Calibration, WeakAndMissedTakeOffsFlyShorter) {
    const Calibrated& c = GetParam();
    HillComplexData venue = Venue(c.cid);
    float good = Fly(venue, c.hid, WindIndex::WIND_A0_D0).distance;
    // A take-off that is not good enough keeps 0.6 of the force; two metres past the window only 0.1.
    float weak = Fly(venue, c.hid, WindIndex::WIND_A0_D0, {.force = 0.6f}).distance;
    float late = Fly(venue, c.hid, WindIndex::WIND_A0_D0, {.force = 0.1f}).distance;
    SimJumpFigures missed = Fly(venue, c.hid, WindIndex::WIND_A0_D0, {.takesOff = false});
    EXPECT_LT(weak, good - 1);
    EXPECT_LT(late, good - 5);
    EXPECT_LT(missed.distance, 0.8f * good);
}

TEST_P(Calibration, HeadWindLengthensAndTailWindShortens) {
    const Calibrated& c = GetParam();
    HillComplexData venue = Venue(c.cid);
    float calm = Fly(venue, c.hid, WindIndex::WIND_A0_D0).distance;
    EXPECT_GT(Fly(venue, c.hid, WindIndex::WIND_A100_D0).distance, calm + 1);   // up against the jumper
    EXPECT_GT(Fly(venue, c.hid, WindIndex::WIND_A100_D14).distance, calm + 1);  // straight against it
    EXPECT_LT(Fly(venue, c.hid, WindIndex::WIND_A100_D8).distance, calm - 1);   // down from behind
    EXPECT_LT(Fly(venue, c.hid, WindIndex::WIND_A100_D6).distance, calm - 1);   // straight from behind
}

TEST_P(Calibration, APlayersGoodJumpLandsBetweenKAndHSAndAMissedOneFarShorter) {
    const Calibrated& c = GetParam();
    HillComplexData venue = Venue(c.cid);
    const HillConstruction& hill = venue.hills.at(c.hid).construction;
    std::optional<JumpReport> good = PlayerJump(venue, c.hid);
    std::optional<JumpReport> missed = PlayerJump(venue, c.hid, false);
    ASSERT_TRUE(good && missed);
    EXPECT_EQ(good->landing, LandingType::TELEMARK);
    EXPECT_GE(good->distance, hill.k_point);
    EXPECT_LE(good->distance, hill.hill_size);
    EXPECT_LT(missed->distance, 0.8f * good->distance);
}

INSTANTIATE_TEST_SUITE_P(BuiltInHills, Calibration, testing::ValuesIn(Hills),
                         [](const testing::TestParamInfo<Calibrated>& hill) {
                             return "CID" + std::to_string(hill.param.cid) + "_HID" + std::to_string(hill.param.hid);
                         });

TEST(Calibration, TakeOffSpeedRisesWithTheHill) {
    float previous = 0;
    for (const Calibrated& c : Hills) {
        float speed = Fly(Venue(c.cid), c.hid, WindIndex::WIND_A0_D0).takeOffSpeedKmh;
        EXPECT_GT(speed, previous + 3) << c.cid;
        previous = speed;
    }
}

}  // namespace
