// The cup jump as a player plays it on a custom tournament's stored hill: a trial jump, then two
// counted attempts of two jumps each (one free, one bought), each started from the cup's screen
// and flown by scripted touches, and a last start with nothing left. Back on the cup's screen
// after every start: the counters charged once per attempt, the best counted result kept (the
// trial's never), and the message for what is used up. And the restart tapped on the play canvas
// at the second jump. At steady frames and on a slow, uneven device; the canvas at that gate is
// drawn as cup-jump/restart_gate_*.png.
#include "app/scripted/jump_driver.h"
#include "competition/control/opponents_data.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/build/hill_properties.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/touch_steps.h"
#include "ui/hud/canvas_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using A = PlayerProperties::attType;

constexpr int Tid = 31;
constexpr int Cid = 2;
constexpr const char* HillUid = "CUP-HILL-7";

// The tournament's current competition: one trial jump, one free attempt and one more bought,
// in a steady head wind.
CustomTournamentConditions Competition() {
    return {.windAngle = 135,
            .windStr = 1,
            .seed = 77,
            .tid = Tid,
            .cid = Cid,
            .trialJumps = 1,
            .hid = 0,
            .huid = HillUid,
            .attemptsFree = 1,
            .attemptsPaid = 2};
}

// What one start from the cup's screen came to.
struct Start {
    int jumps = 0;
    // The player's result on the hill as the last jump ended.
    CompetitorResult jumped;
    // Back on the cup's screen: what the game was, what it says, what it keeps and has charged.
    bool resultsView = false;
    std::string message;
    TCResultData stored{0, 0, 0, 0, 0, 0, "", 0};
    std::array<int, 3> used{};  // trial jumps, free and paid attempts
};

// The cup's screen has no play button yet, so the start is what that button calls.
TouchStep StartCupJump() {
    return [](int) {
        CurrentCustomTournament::conditions = Competition;
        ManageLevel::Find()->LoadKVRCupHill();
        return true;
    };
}

// Flies every jump of the start by the competition touch script, weakly (no take-off) when asked,
// and hands each ended jump back by a tap, until the cup's screen is up again or, when given,
// `until` holds at the gate.
TouchStep PlayUntilBackAtTheCup(Start& start, bool weak, std::function<bool()> until = nullptr) {
    constexpr int TapEvery = 20;
    struct Hand {
        std::optional<JumpDriver> driver;
        bool handedBack = false;
        int cupFrames = 0;
    };
    auto hand = std::make_shared<Hand>();
    return [&start, weak, until, hand](int frame) {
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        if (scene == ScenesNumeration::KVRCup && !GameObject::Find("Fader")) {
            // Long enough for the message queued for the cup's screen to be up.
            if (++hand->cupFrames < 30) return false;
            start.resultsView = GameModeManager::GameModel->onlyResultsView;
            start.message = PendingDialogText();
            start.stored = PlayerProperties::GetTCResult(Tid, Cid);
            start.used = {PlayerProperties::GetAttempts(Tid, Cid, A::TRIAL_USED),
                          PlayerProperties::GetAttempts(Tid, Cid, A::FREE_USED),
                          PlayerProperties::GetAttempts(Tid, Cid, A::PAID_USED)};
            return true;
        }
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (scene != ScenesNumeration::PlayScene || !loop || !body || !HillComplexManager::PlayedHill() ||
            loop->currentGameView != GameLoop::GameView::PLAYER_ATTEMPT)
            return false;
        const State state = body->GetComponent<StateManager>()->GetCurrentState();
        if (hand->handedBack && state != State::STATE_ENDED) hand->driver.reset();
        if (until && state == State::STATE_GATE && until()) return true;
        if (!hand->driver) {
            JumpScript script = CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x);
            script.takeOff = !weak;
            hand->driver.emplace(script);
            hand->handedBack = false;
            ++start.jumps;
        }
        hand->driver->Step(*body);
        if (state == State::STATE_ENDED && !hand->handedBack && frame % TapEvery == 0) {
            if (const CompetitorMember* player = OpponentsData::GetPlayer()) start.jumped = player->GetResult(0);
            JumpDriver::HandBack();
            hand->handedBack = true;
        }
        return false;
    };
}

class CupJump : public InstalledGameTest, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frameSchedule = GetParam().schedule;
        options.frames = FramesFor(options.frameSchedule, 60 * 8);
        // The tournament's hill as the online services store it, and an attempt bought before.
        std::unique_ptr<Store> store = Store::Open(folder);
        Store::SetCurrent(store.get());
        HillComplexData venue = SmallVenue(1);
        HillLoaderXml::AddComplex(venue, DataModel::HillType::KVR_CUP);
        PlayerProperties::AddPaidAttempts(Tid, Cid, 1);
        store->Save();
        Store::SetCurrent(nullptr);
        ResetProcessState();
    }
};

TEST_P(CupJump, TrialThenCountedAttemptsFromTheCupScreenKeepTheBestResultAndCountEachAttempt) {
    // The trial, the free attempt flown well, the bought one flown weakly, and nothing left.
    std::array<Start, 4> starts;
    std::deque<TouchStep> steps;
    for (size_t i = 0; i < starts.size(); ++i) {
        steps.push_back(StartCupJump());
        steps.push_back(PlayUntilBackAtTheCup(starts[i], i == 2));
    }
    ASSERT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "the run did not come back to the cup's screen";

    const Start& trial = starts[0];
    const Start& good = starts[1];
    const Start& weak = starts[2];
    const Start& none = starts[3];
    EXPECT_EQ(trial.jumps, 1) << "a trial is one jump, and the trial jumps allowed are used up after it";
    EXPECT_GT(trial.jumped.Length1, 5);
    EXPECT_EQ(trial.message, "NO MORE TRIAL JUMPS AVAILABLE");
    EXPECT_EQ(trial.stored.score, 0) << "a trial jump is not a result";
    EXPECT_EQ(trial.used, (std::array<int, 3>{1, 0, 0}));

    EXPECT_EQ(good.jumps, 2) << "a counted attempt is the hill's two jumps";
    EXPECT_GT(good.jumped.Length1, 5);
    EXPECT_GT(good.jumped.Length2, 5);
    EXPECT_EQ(good.message, "");
    EXPECT_EQ(good.used, (std::array<int, 3>{1, 1, 0})) << "the free attempt";
    EXPECT_FLOAT_EQ(good.stored.m1, good.jumped.Length1);
    EXPECT_FLOAT_EQ(good.stored.m2, good.jumped.Length2);
    EXPECT_FLOAT_EQ(good.stored.score, good.jumped.OverallScore);
    EXPECT_EQ(good.stored.hill_uid, HillUid);
    EXPECT_EQ(good.stored.attempts, 1);

    EXPECT_EQ(weak.jumps, 2);
    // Short jumps may both score nothing; the longer of equal scores is the better.
    EXPECT_LE(weak.jumped.OverallScore, good.jumped.OverallScore);
    EXPECT_LT(weak.jumped.Length1 + weak.jumped.Length2, good.jumped.Length1 + good.jumped.Length2)
        << "jumps without a take-off fly shorter";
    EXPECT_EQ(weak.used, (std::array<int, 3>{1, 1, 1})) << "the bought attempt";
    EXPECT_FLOAT_EQ(weak.stored.score, good.jumped.OverallScore) << "the better result stays";
    EXPECT_FLOAT_EQ(weak.stored.m1, good.jumped.Length1);
    EXPECT_EQ(weak.stored.attempts, 2);

    EXPECT_EQ(none.jumps, 0);
    EXPECT_EQ(none.message, "NO MORE ATTEMPTS AVAILABLE");
    EXPECT_EQ(none.used, weak.used);
    for (const Start& s : starts) EXPECT_TRUE(s.resultsView) << "the cup's screen shows results only";
}

// A restart tapped at the gate of the attempt's second jump: the first jump's result is kept, the
// hill starts again from its first jump, and the jumps after it are a new attempt, the bought one.
TEST_P(CupJump, ARestartAtTheSecondJumpKeepsTheFirstAndTakesANewAttempt) {
    {
        std::unique_ptr<Store> store = Store::Open(folder);
        Store::SetCurrent(store.get());
        PlayerProperties::UseAttempt(Tid, Cid, A::TRIAL_USED);
        store->Save();
        Store::SetCurrent(nullptr);
        ResetProcessState();
    }
    // The play canvas at the gate of the second jump, with the restart and the attempts counter.
    const std::filesystem::path gatePicture = PicturesIn("cup-jump", "restart_last_" + GetParam().name + ".png") /
                                              ("restart_gate_" + GetParam().name + ".png");
    Start before, after;
    bool firstSeriesAgain = false;
    std::optional<TCResultData> kept;
    std::array<int, 3> usedAtRestart{};
    const auto secondJumpAtTheGate = [] {
        const MatchModel* match = GameModeManager::GameModel->match.get();
        return match && !match->Iterator.IsFirstSeries();
    };
    std::deque<TouchStep> steps = {
        StartCupJump(),
        PlayUntilBackAtTheCup(before, false, secondJumpAtTheGate),
        WaitFor([&gatePicture] {
            EXPECT_TRUE(Renderer::Current()->Screenshot(gatePicture.string()));
            return true;
        }),
        TapWhenShown([] { return GameObject::Find(CanvasManager::ObjectName)->FindChild("RestartButton"); }),
        WaitFor([&] {
            firstSeriesAgain = GameModeManager::GameModel->match->Iterator.IsFirstSeries();
            kept = PlayerProperties::GetTCResult(Tid, Cid);
            usedAtRestart = {PlayerProperties::GetAttempts(Tid, Cid, A::TRIAL_USED),
                             PlayerProperties::GetAttempts(Tid, Cid, A::FREE_USED),
                             PlayerProperties::GetAttempts(Tid, Cid, A::PAID_USED)};
            return true;
        }),
        PlayUntilBackAtTheCup(after, false)};
    ASSERT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "the run did not come back to the cup's screen";

    EXPECT_EQ(before.jumps, 1);
    EXPECT_TRUE(firstSeriesAgain);
    ASSERT_TRUE(kept);
    EXPECT_FLOAT_EQ(kept->m1, before.jumped.Length1);
    EXPECT_FLOAT_EQ(kept->m2, 0) << "no second jump";
    EXPECT_FLOAT_EQ(kept->score, before.jumped.OverallScore);
    EXPECT_EQ(usedAtRestart, (std::array<int, 3>{1, 1, 0})) << "the restart itself charges nothing";

    EXPECT_EQ(after.jumps, 2) << "the first jump again, then the second";
    EXPECT_EQ(after.used, (std::array<int, 3>{1, 1, 1}));
    const CompetitorResult& full = after.jumped;
    const bool fullIsBetter = full.OverallScore > kept->score ||
                              (full.OverallScore == kept->score && full.Length1 + full.Length2 > kept->m1 + kept->m2);
    EXPECT_FLOAT_EQ(after.stored.m1, fullIsBetter ? full.Length1 : kept->m1);
    EXPECT_FLOAT_EQ(after.stored.score, std::max(full.OverallScore, kept->score));
}

INSTANTIATE_TEST_SUITE_P(Schedules, CupJump, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
