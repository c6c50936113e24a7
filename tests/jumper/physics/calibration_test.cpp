// The built-in hills fly like real hills: take-off speeds by hill size, good jumps between K and
// HS close above the slope, weak and missed take-offs shorter, head wind longer and tail wind
// shorter, on a small, a normal, a large and a ski-flying hill.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "hill/file/hill_serialization.h"
#include "jumper/physics/body_controller.h"
#include "jumper/simulation/headless_hill.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/control/movement_control.h"
#include "jumper/simulation/sim_jump.h"
#include "jumper/states/state_manager.h"
#include "jumper/physics/values_meter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

struct Calibrated {
    int cid;
    int hid;
    float minSpeed;  // km/h at the take-off edge, calm air, strong test jumper
    float maxSpeed;
    float maxHeight;  // m above the slope
};

const Calibrated Hills[] = {
    {31, 0, 60, 70, 4},     // K40
    {0, 0, 85, 88, 6.5f},   // K90
    {6, 0, 90, 95, 6.5f},   // K120
    {24, 0, 100, 106, 8},   // K200
};

HillComplexData Venue(int cid) {
    std::ifstream in(std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR) / "Complexes" / ("hcd_" + std::to_string(cid) + ".xml"));
    std::stringstream text;
    text << in.rdbuf();
    HillSerialization::DeserializeResult r = HillSerialization::Deserialize(text.str(), false);
    EXPECT_TRUE(r.venue) << cid;
    return r.venue.value_or(HillComplexData{});
}

SimJumpFigures Fly(const HillComplexData& venue, int hid, WindIndex wind, SimJumpTakeOff takeOff = {}) {
    std::optional<SimJumpFigures> f = SimJump::Fly(venue, hid, wind, SimIndex::MAX, takeOff);
    EXPECT_TRUE(f);
    return f.value_or(SimJumpFigures{});
}

// The player's jump with the top skills in calm air: the gate tap, two fingers pressed together
// as the skis reach the take-off window and lifted on the next frame, no swipe in flight, one
// landing tap some 0.7 s before touchdown. Gives the jump's report, or nothing without one.
constexpr float SteeredAngle = -1;
// Screen y grows upwards.
constexpr float SwipeDown = -1;

std::optional<JumpReport> PlayerJump(const HillComplexData& venue, int hid, bool takeOff = true) {
    std::optional<HeadlessHill> h = HeadlessHill::Build(venue, hid);
    EXPECT_TRUE(h);
    if (!h) return std::nullopt;
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    engine.AddModule<InputModule>();
    Screen::SetSize(1080, 1920);
    // Calm as the test jumpers' calm preset has it.
    h->hill->wind.SetMainWind(135, 0, LockWindState::STATIC);
    h->Spawn();
    GameObject* root = JumperBody::CreatePlayer(nullptr, *h->hill, SkiJumperProperties::SkillFactors::AtLevel(3));
    GameObject* sjrb = root->FindChild("SJRB");
    auto* control = root->FindChild("Skoczek")->GetComponent<MovementControl>();
    auto* sm = sjrb->GetComponent<StateManager>();
    auto* meter = sjrb->GetComponent<ValuesMeter>();
    auto* body = sjrb->GetComponent<BodyController>();
    std::optional<JumpReport> report;
    control->rateJump = [&report](const JumpReport& r) { report = r; };
    engine.RunFrame();
    control->Reset(false);
    engine.RunFrames(15);
    control->MyTryStarted();
    engine.RunFrames(30);
    Input::InjectTouch(0, TouchPhase::BEGAN, {500, 500});
    Input::InjectTouch(0, TouchPhase::ENDED, {500, 500});
    const glm::vec2 a(400, 800), b(600, 800);
    const float windowStart = h->hill->bounceStart.x;
    int phase = takeOff ? 0 : 2;
    bool tapped = false;
    bool steering = false;
    glm::vec2 finger(0.0f);
    float lastHeight = 0;
    int airFrames = 0;
    engine.RunUntil(
        [&] {
            State s = sm->GetCurrentState();
            if (phase == 0 && s != State::STATE_GATE && meter->BouncePoint().x > windowStart - 0.5f) {
                Input::InjectTouch(0, TouchPhase::BEGAN, a);
                Input::InjectTouch(1, TouchPhase::BEGAN, b);
                phase = 1;
            } else if (phase == 1) {
                Input::InjectTouch(0, TouchPhase::ENDED, a);
                Input::InjectTouch(1, TouchPhase::ENDED, b);
                phase = 2;
            }
            float height = meter->DistanceToGround();
            float sinking = (lastHeight - height) * 60;  // m/s towards the slope
            lastHeight = height;
            if (static_cast<int>(s) >= static_cast<int>(State::STATE_INAIR)) ++airFrames;
            // Some 0.7 s from touchdown, well after leaving the table: the landing
            // posture is ready in time and the flight is not cut short.
            bool low = airFrames > 30 && sinking > 0 && height < 0.7f * sinking;
            // Steering: one finger held through the flight, slid down or up a little each frame
            // to hold the flying angle the strong test jumper holds against the air's lift.
            if (s == State::STATE_FLYING && !steering && !tapped && !low) {
                finger = {500, 1000};
                Input::InjectTouch(0, TouchPhase::BEGAN, finger);
                steering = true;
            } else if (steering && !low) {
                float error = body->GetFlyingAngle(AngleType::OUTPUT) - SteeredAngle;
                finger.y += std::clamp(error * 2, -4.0f, 4.0f) * SwipeDown;
                Input::InjectTouch(0, TouchPhase::MOVED, finger);
            } else if (steering) {
                Input::InjectTouch(0, TouchPhase::ENDED, finger);
                steering = false;
            } else if (!tapped && (s == State::STATE_FLYING || s == State::STATE_INAIR) && low) {
                Input::InjectTouch(0, TouchPhase::BEGAN, {300, 300});
                Input::InjectTouch(0, TouchPhase::ENDED, {300, 300});
                tapped = true;
            }
            return report.has_value();
        },
        60 * 40);
    Destroy(root);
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
