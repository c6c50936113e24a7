/*
 * Plays whole jumps of the player's jumper with scripted touches and checks how each one is
 * judged, which states it passes through and how long it takes to end. PlayJump builds a new
 * player and hill for every call, lets callbacks fill a Result while the engine runs, and returns
 * it once the turn has been handed back. The tests differ mainly in the one script field they
 * change, so a different outcome can be traced to that touch.
 */
#include "app/scripted/jump_driver.h"
#include "competition/scoring/judges.h"
#include "engine/core/time.h"
#include "jumper/control/movement_control.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/player_at_gate.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Result {
    std::optional<JumpReport> report;
    State endState = State::STATE_GATE;
    std::vector<State> states;
    float landedToEnded = 0;  // seconds from the landing to the end of the jump
    bool handedBack = false;
};

// Plays one turn of the player with scripted touches: the tap at the gate once the countdown
// runs, two fingers together inside the take-off window, and landing taps on the way down.
Result PlayJump(JumpScript script) {
    PlayerAtGate player;
    SyntheticHill h = SyntheticHill::Build();
    // Still air leaves the touches as the only difference between two jumps, which the distance
    // comparisons rely on.
    h.hill->wind.SetMainWind(0, 0, LockWindState::STATIC);
    h.Spawn();
    player.CreateJumper(*h.hill);
    Result result;
    player.control->rateJump = [&result](const JumpReport& r) { result.report = r; };
    float landedAt = 0;
    player.states->AddStateListener([&](State s, bool changed, bool) {
        if (changed) result.states.push_back(s);
        float now = static_cast<float>(Time::GameTime());
        // A jump that never lands leaves landedAt at 0, so landedToEnded means something only
        // after a landing.
        if (s == State::STATE_LANDED && changed) landedAt = now;
        if (s == State::STATE_ENDED) result.landedToEnded = now - landedAt;
    });
    player.control->endTap = [&result] { result.handedBack = true; };
    player.StartAttempt();

    script.takeOffAt = h.hill->bounceStart.x - 0.5f;
    // Coming down, a good second before touchdown.
    script.landingDue = [](const Flight& f) {
        // Sinking must be positive because the jumper can be just as low while still rising:
        // height 3 and sinking -1 gives false, height 3 and sinking 2 gives true. LANDING counts
        // too, so the window stays open once the state leaves FLYING.
        return (f.state == State::STATE_FLYING || f.state == State::STATE_LANDING) && f.sinking > 0 && f.height < 4.5f;
    };
    JumpDriver driver(script);
    // Waits for both the report and the ended state. The limit of 2400 frames stops a stuck jump,
    // which then shows up as a missing report or a wrong endState.
    player.engine.RunUntil(
        [&] {
            driver.Step(*player.body);
            return result.report.has_value() && player.states->GetCurrentState() == State::STATE_ENDED;
        },
        60 * 40);
    // Read before the hand-back, whose tap and four extra frames could change the state.
    result.endState = player.states->GetCurrentState();
    JumpDriver::HandBack();
    player.engine.RunFrames(4);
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
    std::vector<State> expected = {
        State::STATE_SLIDE,  State::STATE_GATE,   State::STATE_SLIDE,   State::STATE_INAIR,  State::STATE_PREBOUNCE,
        State::STATE_BOUNCE, State::STATE_FLYING, State::STATE_LANDING, State::STATE_LANDED, State::STATE_ENDED};
    // Compares only the last ten changes, so states passed while the attempt was being set up
    // don't matter.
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
    // The jumper still leaves the edge, so the shorter distance comes from the missed take-off and
    // not from a jump that never began.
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
    // A single tap after the landing shortens nothing; it takes the second to bring the end
    // forward, to about 1.95 s.
    EXPECT_NEAR(oneTap.landedToEnded, 4.75f, 0.05f);
    Result skipped = PlayJump({.landedTaps = 2});
    EXPECT_NEAR(skipped.landedToEnded, 1.2f + 0.75f, 0.1f);
}

TEST(PlayerJump, SameScriptSameDistance) {
    Result a = PlayJump({});
    Result b = PlayJump({});
    ASSERT_TRUE(a.report && b.report);
    // Exact equality is intended: the same touches must repeat the jump to the last bit.
    EXPECT_EQ(a.report->distance, b.report->distance);
}

}  // namespace
