// The attempt the player's jump pays, played by scripted touches through whole jumps at steady
// frames and on a slow, uneven device: one attempt per training jump, taken only while the
// player holds one, which lets the jump beat the record once the wallet confirms it; the wallet's
// gate: a refusal arriving in mid-flight keeps the landing tap and the tap that ends the jump,
// and holds the next jump at the gate until the wallet confirms again; and the custom
// tournament's counters that a cup jump is charged to.
#include "app/frame_schedule.h"
#include "app/scripted/jump_driver.h"
#include "engine/core/time.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/wallet_hooks.h"
#include "jumper/control/movement_control.h"
#include "jumper/control/player_attempt.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/player_at_gate.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

namespace {

struct Jump {
    std::optional<JumpReport> report;
    bool handedBack = false;
    bool refusedInFlight = false;
};

class TrainingAttempt : public StoreTest, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        schedule = GetParam().schedule;
        player.emplace();
        hill = SyntheticHill::Build();
        hill->hill->wind.SetMainWind(0, 0, LockWindState::STATIC);
        hill->Spawn();
        player->CreateJumper(*hill->hill);
        PlayerAttempt::Connect(*player->control, *hill->hill);
        player->control->rateJump = [this](const JumpReport& r) { jump.report = r; };
        player->control->endTap = [this] { jump.handedBack = true; };
        Play(GameMode::TRAINING);
    }
    void TearDown() override {
        hill.reset();
        player.reset();
        StoreTest::TearDown();
    }

    void Play(GameMode mode) { GameModeManager::GameModel = GameModel::Create(mode, nullptr, std::nullopt); }
    GameModel& Game() { return *GameModeManager::GameModel; }
    State Now() const { return player->states->GetCurrentState(); }

    // One frame of the schedule, then the driver's touches for the next one.
    void Frame(JumpDriver& driver) {
        player->engine.SetFrameTime(schedule.Next());
        player->engine.RunFrame();
        driver.Step(*player->body);
    }

    JumpScript Script(bool takeOff = true, float secondsAtGate = 0) const {
        return {.secondsAtGate = secondsAtGate,
                .takeOff = takeOff,
                .takeOffAt = hill->hill->bounceStart.x - 0.5f,
                .landingDue = [](const Flight& f) {
                    return (f.state == State::STATE_FLYING || f.state == State::STATE_LANDING) && f.sinking > 0 &&
                           f.height < 4.5f;
                }};
    }

    // The turn's start at steady frames, so that the countdown leaves the script its time at the gate.
    void ToTheGate() {
        player->engine.SetFrameTime(1.0f / 60);
        player->StartAttempt();
    }

    // A whole turn from the gate to the tap that hands it back; `inFlight` runs once the jumper flies.
    void PlayJump(bool takeOff = true, const std::function<void()>& inFlight = {}) {
        jump = {};
        ToTheGate();
        JumpDriver driver(Script(takeOff));
        for (int frame = 0; frame < FramesFor(schedule, 40) && !(jump.report && Now() == State::STATE_ENDED); ++frame) {
            Frame(driver);
            if (inFlight && !jump.refusedInFlight && Now() == State::STATE_FLYING) {
                inFlight();
                jump.refusedInFlight = true;
            }
        }
        JumpDriver::HandBack();
        for (int frame = 0; frame < 4; ++frame) Frame(driver);
    }

    // Two seconds of game time, well within the gate's countdown.
    void TwoSeconds(JumpDriver& driver) {
        for (const double end = Time::GameTime() + 2; Time::GameTime() < end;) Frame(driver);
    }

    // The next turn at the gate with a tap a second in: whether the jumper was released.
    bool ReleasedFromTheGate() {
        ToTheGate();
        JumpDriver driver(Script(false, 1));
        TwoSeconds(driver);
        return Now() != State::STATE_GATE;
    }

    FrameSchedule schedule = FrameSchedule::Fixed(1.0f / 60);
    std::optional<PlayerAtGate> player;
    std::optional<SyntheticHill> hill;
    Jump jump;
};

TEST_P(TrainingAttempt, EachTrainingJumpTakesOneAttemptAndItsConfirmationLetsItBeatTheRecord) {
    struct Case {
        const char* what;
        GameMode mode;
        int attempts;
        bool takeOff;  // without it the attempt is taken at the edge
        int attemptsAfter;
        bool taken;
    };
    const Case cases[] = {
        {"training with attempts", GameMode::TRAINING, 2, true, 1, true},
        {"training, the edge passed without a take-off", GameMode::TRAINING, 1, false, 0, true},
        {"training without attempts", GameMode::TRAINING, 0, true, 0, false},
        {"a tournament", GameMode::TOURNAMENT, 2, true, 2, false},
    };
    for (const Case& c : cases) {
        Play(c.mode);
        PlayerProperties::SetTrainingAttempts(c.attempts);
        PlayJump(c.takeOff);
        ASSERT_TRUE(jump.report) << c.what;
        EXPECT_EQ(PlayerProperties::GetTrainingAttempts(), c.attemptsAfter) << c.what;
        EXPECT_EQ(player->control->HasTakenAttempt(), c.taken) << c.what;
        EXPECT_EQ(player->control->IsAttemptConfirmed(), c.taken) << c.what;
        EXPECT_EQ(Game().CanBeatRecord(), c.taken && c.mode == GameMode::TRAINING) << c.what;
        player->control->Reset(false);
        EXPECT_FALSE(player->control->HasTakenAttempt()) << c.what;
        EXPECT_FALSE(player->control->IsAttemptConfirmed()) << c.what;
        EXPECT_FALSE(Game().CanBeatRecord()) << c.what << ": a new jump needs its own attempt";
    }
}

// The tournament allows two free attempts and up to three bought ones; each case plays its own
// competition.
TEST_P(TrainingAttempt, ACupJumpIsChargedToTheCounterItsAttemptComesFrom) {
    using A = PlayerProperties::attType;
    constexpr int Tid = 12;
    struct Case {
        const char* what;
        bool trial;
        bool secondSeries;
        bool takeOff;
        int freeUsed, bought, paidUsed;
        std::array<int, 3> after;  // trial jumps, free and paid attempts used once the jump has ended
    };
    const Case cases[] = {
        {"a trial jump", true, false, true, 0, 0, 0, {1, 0, 0}},
        {"a trial jump, the edge passed without a take-off", true, false, false, 0, 0, 0, {1, 0, 0}},
        {"a free attempt left", false, false, true, 1, 0, 0, {0, 2, 0}},
        {"free ones used, a bought one left", false, false, true, 2, 1, 0, {0, 2, 1}},
        {"free ones used, none bought", false, false, true, 2, 0, 0, {0, 2, 0}},
        {"bought ones beyond the paid allowance", false, false, true, 2, 5, 3, {0, 2, 3}},
        {"the second jump of a counted attempt", false, true, true, 0, 0, 0, {0, 0, 0}},
    };
    for (int cid = 0; cid < static_cast<int>(std::size(cases)); ++cid) {
        const Case& c = cases[cid];
        CurrentCustomTournament::conditions = [cid] {
            return CustomTournamentConditions{
                .tid = Tid, .cid = cid, .trialJumps = 2, .attemptsFree = 2, .attemptsPaid = 3};
        };
        Play(GameMode::TC);
        Game().match->isTrial = c.trial;
        if (c.secondSeries) Game().match->Iterator.SeriesIterator = 1;
        for (int i = 0; i < c.freeUsed; ++i) PlayerProperties::UseAttempt(Tid, cid, A::FREE_USED);
        for (int i = 0; i < c.paidUsed; ++i) PlayerProperties::UseAttempt(Tid, cid, A::PAID_USED);
        PlayerProperties::AddPaidAttempts(Tid, cid, c.bought);
        PlayJump(c.takeOff);
        ASSERT_TRUE(jump.report) << c.what;
        const std::array<int, 3> after = {PlayerProperties::GetAttempts(Tid, cid, A::TRIAL_USED),
                                          PlayerProperties::GetAttempts(Tid, cid, A::FREE_USED),
                                          PlayerProperties::GetAttempts(Tid, cid, A::PAID_USED)};
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_EQ(PlayerProperties::GetAttempts(Tid, cid, A::PAID_BOUGHT), c.bought) << c.what;
        EXPECT_FALSE(Game().CanBeatRecord()) << c.what << ": only training beats the hill's record";
    }
}

TEST_P(TrainingAttempt, TheAttemptIsAskedForOncePerJumpAndConfirmedOnlyByTheWallet) {
    int asked = 0;
    WalletHooks::ActionList pending;
    WalletHooks::Current().takeAttempts = [&](int n, WalletHooks::ActionList onSuccess, WalletHooks::ActionList) {
        asked += n;
        pending = std::move(onSuccess);
    };
    PlayerProperties::SetTrainingAttempts(5);
    PlayJump();
    EXPECT_EQ(asked, 1) << "the take-off and the edge charge one attempt between them";
    EXPECT_TRUE(player->control->HasTakenAttempt());
    EXPECT_FALSE(Game().CanBeatRecord()) << "not before the wallet confirms";
    for (const auto& action : pending) action();
    EXPECT_TRUE(player->control->IsAttemptConfirmed());
    EXPECT_TRUE(Game().CanBeatRecord());

    // A confirmation that comes after its jump was reset gives the next jump nothing.
    PlayJump();
    player->control->Reset(false);
    for (const auto& action : pending) action();
    EXPECT_FALSE(player->control->IsAttemptConfirmed());
    EXPECT_FALSE(Game().CanBeatRecord());
}

TEST_P(TrainingAttempt, ARefusalInMidFlightKeepsTheLandingAndEndTapsAndHoldsTheNextJumpAtTheGate) {
    // The wallet answers late: its refusal comes while the jumper flies.
    WalletHooks::Current().takeAttempts = [](int, WalletHooks::ActionList, WalletHooks::ActionList) {};
    PlayerProperties::SetTrainingAttempts(5);
    PlayJump(true, [this] {
        player->control->RefuseNextAttempt();
        EXPECT_TRUE(player->control->AllowsInputFromServer()) << "the jump in the air keeps its taps";
    });
    ASSERT_TRUE(jump.refusedInFlight);
    ASSERT_TRUE(jump.report);
    EXPECT_EQ(jump.report->landing, LandingType::TELEMARK) << "the landing tap was heard";
    EXPECT_TRUE(jump.handedBack) << "the tap on the ended jump was heard";

    EXPECT_FALSE(ReleasedFromTheGate()) << "the next jump is refused at the gate";
    EXPECT_FALSE(player->control->AllowsInputFromServer());
    EXPECT_FALSE(ReleasedFromTheGate()) << "and the one after, until the wallet confirms";
    player->control->AllowAttemptsAgain();
    EXPECT_TRUE(ReleasedFromTheGate());
}

TEST_P(TrainingAttempt, ARefusalWhileTheNextJumpWaitsAtTheGateHoldsItThere) {
    ToTheGate();
    player->control->RefuseNextAttempt();
    JumpDriver driver(Script(false, 0.5f));
    TwoSeconds(driver);
    EXPECT_EQ(Now(), State::STATE_GATE);
    player->control->AllowAttemptsAgain();
    EXPECT_TRUE(ReleasedFromTheGate());
}

INSTANTIATE_TEST_SUITE_P(Schedules, TrainingAttempt, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
