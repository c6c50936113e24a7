#include "competition/scoring/judges.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/control/movement_control.h"
#include "jumper/states/state_manager.h"
#include "jumper/physics/values_meter.h"
#include "tests/jumper/synthetic_hill.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Script {
    bool pushOff = true;
    bool takeOff = true;
    int landingTaps = 1;
    // Releases after the landing, 0.6 s apart from 0.6 s on; the second skips to the end.
    int landedTaps = 0;
};

struct Result {
    std::optional<JumpReport> report;
    State endState = State::STATE_GATE;
    std::vector<State> states;
    float landedToEnded = 0;  // seconds from the landing to the end of the jump
    bool handedBack = false;
};

// Plays one turn of the player with scripted touches: the tap at the gate once the countdown
// runs, two fingers together inside the take-off window, and landing taps on the way down.
Result PlayJump(const Script& script) {
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    engine.AddModule<InputModule>();
    Screen::SetSize(1080, 1920);
    SyntheticHill h = SyntheticHill::Build();
    h.hill->wind.SetMainWind(0, 0, LockWindState::STATIC);
    h.Spawn();
    GameObject* root = JumperBody::CreatePlayer(nullptr, *h.hill);
    GameObject* sjrb = root->FindChild("SJRB");
    auto* control = root->FindChild("Skoczek")->GetComponent<MovementControl>();
    auto* sm = sjrb->GetComponent<StateManager>();
    auto* meter = sjrb->GetComponent<ValuesMeter>();
    Result result;
    control->rateJump = [&result](const JumpReport& r) { result.report = r; };
    float landedAt = 0;
    sm->AddStateListener([&](State s, bool changed, bool) {
        if (changed) result.states.push_back(s);
        float now = static_cast<float>(Time::GameTime());
        if (s == State::STATE_LANDED && changed) landedAt = now;
        if (s == State::STATE_ENDED) result.landedToEnded = now - landedAt;
    });
    control->endTap = [&result] { result.handedBack = true; };

    engine.RunFrame();
    control->Reset(false);
    engine.RunFrames(15);
    control->MyTryStarted();
    engine.RunFrames(30);  // past the 0.4 s start delay
    if (script.pushOff) {
        Input::InjectTouch(0, TouchPhase::BEGAN, {500, 500});
        Input::InjectTouch(0, TouchPhase::ENDED, {500, 500});
    }
    const glm::vec2 a(400, 800), b(600, 800);
    int phase = 0;
    int tapsDone = 0;
    float lastTap = -1;
    float lastHeight = 0;
    int landedTapsDone = 0;
    engine.RunUntil(
        [&] {
            State s = sm->GetCurrentState();
            float x = meter->BouncePoint().x;
            if (script.takeOff && phase == 0 && x > -0.6f && s != State::STATE_GATE) {
                Input::InjectTouch(0, TouchPhase::BEGAN, a);
                Input::InjectTouch(1, TouchPhase::BEGAN, b);
                phase = 1;
            } else if (phase == 1) {
                Input::InjectTouch(0, TouchPhase::ENDED, a);
                Input::InjectTouch(1, TouchPhase::ENDED, b);
                phase = 2;
            }
            float now = static_cast<float>(Time::GameTime());
            // Coming down, a good second before touchdown.
            float height = meter->DistanceToGround();
            bool descending = height < lastHeight;
            lastHeight = height;
            bool low = (s == State::STATE_FLYING || s == State::STATE_LANDING) && descending && height < 4.5f;
            if (tapsDone < script.landingTaps && low && (lastTap < 0 || now - lastTap > 0.2f)) {
                Input::InjectTouch(0, TouchPhase::BEGAN, {300, 300});
                Input::InjectTouch(0, TouchPhase::ENDED, {300, 300});
                ++tapsDone;
                lastTap = now;
            }
            if (s == State::STATE_LANDED && landedTapsDone < script.landedTaps && now - landedAt >= 0.6f * (landedTapsDone + 1)) {
                Input::InjectTouch(0, TouchPhase::BEGAN, {300, 300});
                Input::InjectTouch(0, TouchPhase::ENDED, {300, 300});
                ++landedTapsDone;
            }
            return result.report.has_value() && s == State::STATE_ENDED;
        },
        60 * 40);
    result.endState = sm->GetCurrentState();
    // A tap on the ended jump hands the turn back.
    Input::InjectTouch(0, TouchPhase::BEGAN, {300, 300});
    Input::InjectTouch(0, TouchPhase::ENDED, {300, 300});
    engine.RunFrames(4);
    return result;
}

TEST(PlayerJump, GoodTakeOffAndOneTapLandsATelemarkAndScores) {
    Result r = PlayJump({});
    ASSERT_TRUE(r.report);
    EXPECT_EQ(r.report->landing, LandingType::TELEMARK);
    EXPECT_FALSE(r.report->disqualified);
    EXPECT_GT(r.report->distance, 50);
    ASSERT_TRUE(r.report->properties);
    EXPECT_GE(r.report->properties->take_off_perc, 0.9f);
    Notes notes = Judges::GetNotes(r.report->landing, r.report->distance, *r.report->properties, 70, 80, 0, false);
    EXPECT_GT(Judges::JumpPoints(r.report->distance, notes, 70, false), 0);
    EXPECT_EQ(r.endState, State::STATE_ENDED);
    std::vector<State> expected = {State::STATE_SLIDE, State::STATE_GATE, State::STATE_SLIDE, State::STATE_INAIR,
                                   State::STATE_PREBOUNCE, State::STATE_BOUNCE, State::STATE_FLYING,
                                   State::STATE_LANDING, State::STATE_LANDED, State::STATE_ENDED};
    EXPECT_EQ(std::vector<State>(r.states.end() - expected.size(), r.states.end()), expected);
}

TEST(PlayerJump, TwoTapsLandOnTwoLegs) {
    Result r = PlayJump({.landingTaps = 2});
    ASSERT_TRUE(r.report);
    EXPECT_EQ(r.report->landing, LandingType::STANDARD);
}

TEST(PlayerJump, NoLandingTapIsAFall) {
    Result r = PlayJump({.landingTaps = 0});
    ASSERT_TRUE(r.report);
    EXPECT_EQ(r.report->landing, LandingType::FALL);
    EXPECT_GT(r.report->distance, 50);  // still measured
}

TEST(PlayerJump, MissedTakeOffFliesFarShorter) {
    Result good = PlayJump({});
    Result missed = PlayJump({.takeOff = false});
    ASSERT_TRUE(good.report && missed.report);
    EXPECT_NE(std::find(missed.states.begin(), missed.states.end(), State::STATE_INAIR), missed.states.end());
    EXPECT_LT(missed.report->distance, good.report->distance - 10);
}

TEST(PlayerJump, CountdownDisqualifies) {
    Result r = PlayJump({.pushOff = false});
    ASSERT_TRUE(r.report);
    EXPECT_EQ(r.report->landing, LandingType::DSQ);
    EXPECT_TRUE(r.report->disqualified);
    EXPECT_EQ(r.report->distance, 0);
    EXPECT_EQ(r.endState, State::STATE_ENDED);
}

TEST(PlayerJump, EndsAfterTheLandingOrSoonerWhenSkipped) {
    Result plain = PlayJump({});
    EXPECT_NEAR(plain.landedToEnded, 4.75f, 0.05f);
    EXPECT_TRUE(plain.handedBack);
    Result oneTap = PlayJump({.landedTaps = 1});
    EXPECT_NEAR(oneTap.landedToEnded, 4.75f, 0.05f);
    Result skipped = PlayJump({.landedTaps = 2});
    EXPECT_NEAR(skipped.landedToEnded, 1.2f + 0.75f, 0.1f);
}

TEST(PlayerJump, SameScriptSameDistance) {
    Result a = PlayJump({});
    Result b = PlayJump({});
    ASSERT_TRUE(a.report && b.report);
    EXPECT_EQ(a.report->distance, b.report->distance);
}

}  // namespace
