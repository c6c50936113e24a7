#include "foundation/games/game_loop.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_mode.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/timing/extensions.h"
#include "hill/venue/hill_opened.h"
#include "tests/support/loop_scenes.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using State = MatchState::State;

// A competition on hills that carry valid test-jump results, with the computer jumps and the
// player's attempt replaced by doubles that record what the loop asked for.
class GameLoopTest : public LoopSceneTest {
protected:
    void SetUp() override {
        LoopSceneTest::SetUp();
        // The venue the play scene would have built.
        HillOpened::current_complex = HillComplexData(true, DataModel::HillType::BUILT_IN, 10, 1.28f);
        RegisterLoopScenes({3, 4, 5, 15, 19});
        CreatePersistentExtensions();
        LoadScene(4);
        // A press counts as quick against the one before it; the first press of a game comes
        // well after the start of the clock.
        engine->RunFrames(60);

        CompetitionHooks& hooks = CompetitionHooks::Current();
        hooks.generateOpponents = [this](GameModel& game) {
            // The player's client id is the own one (0); the computer jumpers take the next ones.
            uint16_t nextId = 1;
            for (const std::string& name : order) {
                const bool player = name == "PLAYER";
                const int slot = game.match->GetPlayersCount();
                const uint16_t id = player ? CompetitorsManager::MyID() : nextId++;
                CompetitorMember c("", slot, name, DataModel::Countries::UNKNOWN,
                                   player ? Participant::PLAYER : Participant::CPU, game.match->GetHillsCount(),
                                   std::nullopt, 0, id, player, 0, 0);
                c.SetLocalID(slot);
                game.match->AddPlayer(std::move(c));
            }
        };
        hooks.generateAthlete = [this](CompetitorMember& athlete, bool) {
            generated.push_back(athlete.name + "@" + std::to_string(Match().Iterator.SeriesIterator));
            CompetitorResult result = athlete.GetResult(Match().Iterator.HillIterator);
            result.OverallScore = scores[athlete.name];
            athlete.SetScoreDirectly(result);
            athlete.UpdateState(PlayerState::State::ENDED);
        };
        hooks.startAttempt = [this] {
            ++starts;
            // The jump itself: the player lands and the rating ends the turn.
            if (CompetitorMember* player = Match().CompetitorsManager.GetPlayer())
                player->UpdateState(PlayerState::State::ENDED);
        };
    }

    static std::vector<HillData> Hills(int count) {
        std::vector<HillData> hills;
        for (int i = 0; i < count; ++i) {
            HillData hill(true, DataModel::HillType::BUILT_IN, 10 + i, 0, 1.28f);
            hill.simulation_data.hash = hill.CalculateHash();
            hills.push_back(hill);
        }
        return hills;
    }
    void Start(GameMode mode, int hills) {
        std::vector<HillData> picked = Hills(hills);
        GameModeManager::StartGame(mode, DataModel::HillType::BUILT_IN, -1, 0, &picked);
    }

    // One press of the go-on button, half a second apart so that the pace stays single; a started
    // attempt is followed by the player's tap once the jumper has stopped.
    void Press() {
        int before = starts;
        Loop().GoNext(GameLoop::ActionLoop::NONE);
        engine->RunFrames(30);
        if (starts > before) Loop().MVCEndCall();
    }
    void RecordState(std::vector<State>& states) {
        if (states.empty() || states.back() != Match().GetMatchState()) states.push_back(Match().GetMatchState());
    }

    std::vector<std::string> order = {"A", "B", "PLAYER", "C"};
    std::vector<std::string> generated;
    // What the computer jumpers score on a hill; the player scores nothing.
    std::map<std::string, float> scores = {{"A", 300}, {"B", 100}, {"C", 200}};
    int starts = 0;
};

TEST_F(GameLoopTest, ATournamentHillWalksItsStatesTurnByTurn) {
    Start(GameMode::TOURNAMENT, 5);
    ASSERT_EQ(Match().GetHillsCount(), 5);
    Loop().NewHillLoaded();
    EXPECT_EQ(Loop().currentGameView, GameLoop::GameView::RESULTS_OVERLAY);
    std::vector<State> states;
    RecordState(states);
    std::vector<int> startsAfterPress;
    for (int press = 0; press < 40 && Match().GetMatchState() != State::RESULTS; ++press) {
        Press();
        EXPECT_FALSE(Loop().IsPacingRoutineRunning());
        RecordState(states);
        startsAfterPress.push_back(starts);
    }
    EXPECT_EQ(states, (std::vector<State>{State::SERIES1, State::AFTERSERIES1, State::SERIES2, State::RESULTS}));
    // Series 2 goes by the hill total, the weakest first: B (100), C (200), A (300).
    EXPECT_EQ(generated, (std::vector<std::string>{"A@0", "B@0", "C@0", "B@1", "C@1", "A@1"}));
    // One attempt start per series: the player's turn in each.
    EXPECT_EQ(starts, 2);
    // Series 1: A, B, the player, C, then AFTERSERIES1; the next press opens series 2.
    ASSERT_GE(startsAfterPress.size(), 4u);
    EXPECT_EQ(startsAfterPress[1], 0);
    EXPECT_EQ(startsAfterPress[2], 1);

    // The results scene follows; from there the next hill starts with a fresh series.
    RunUntilScene(5);
    ManageLevel* ml = ManageLevel::Find();
    ASSERT_NE(ml, nullptr);
    ml->LoadNextHill();
    EXPECT_EQ(Match().Iterator.HillIterator, 1);
    EXPECT_EQ(Match().Iterator.SeriesIterator, 0);
    ml->LoadNextHill();
    EXPECT_EQ(Match().Iterator.HillIterator, 1);
    RunUntilScene(4);
    Loop().NewHillLoaded();
    EXPECT_EQ(Match().GetMatchState(), State::SERIES1);
    for (const CompetitorMember* c : Match().GetPlayers()) EXPECT_EQ(c->state(), PlayerState::State::NONE) << c->name;
    // The next hill starts with the weakest of the standings and ends with the leader.
    std::vector<std::string> startingOrder;
    for (const CompetitorMember* c : Match().CompetitorsManager.GetStartingOrder(true))
        startingOrder.push_back(c->name);
    EXPECT_EQ(startingOrder, (std::vector<std::string>{"PLAYER", "B", "C", "A"}));
}

TEST_F(GameLoopTest, AFastPaceStopsAtThePlayersTurn) {
    order = {"A", "B", "C", "D", "E", "PLAYER", "F"};
    Start(GameMode::TOURNAMENT, 1);
    Loop().NewHillLoaded();
    Loop().GoNext(GameLoop::ActionLoop::NONE);
    EXPECT_EQ(generated.size(), 1u);
    EXPECT_FALSE(Loop().IsPacingRoutineRunning());
    engine->RunFrame();
    Loop().GoNext(GameLoop::ActionLoop::NONE);
    EXPECT_EQ(Loop().generation_step, GameLoop::GenerationStep::NORMAL);
    EXPECT_TRUE(Loop().IsPacingRoutineRunning());
    engine->RunFrames(60);
    EXPECT_EQ(generated.size(), 5u);
    EXPECT_EQ(Loop().generation_step, GameLoop::GenerationStep::SINGLE);
    EXPECT_FALSE(Loop().IsPacingRoutineRunning());
    EXPECT_EQ(starts, 0);
    // The attempt opens with the next press.
    engine->RunFrames(30);
    Loop().GoNext(GameLoop::ActionLoop::NONE);
    engine->RunFrames(30);
    EXPECT_EQ(starts, 1);
}

TEST_F(GameLoopTest, ThreeQuickPressesFinishTheSeriesInOneFrame) {
    order = {"PLAYER", "A", "B", "C", "D", "E"};
    Start(GameMode::TOURNAMENT, 1);
    Loop().NewHillLoaded();
    Press();
    ASSERT_EQ(starts, 1);
    Loop().GoNext(GameLoop::ActionLoop::NONE);
    engine->RunFrame();
    Loop().GoNext(GameLoop::ActionLoop::NONE);
    engine->RunFrame();
    Loop().GoNext(GameLoop::ActionLoop::NONE);
    EXPECT_EQ(Loop().generation_step, GameLoop::GenerationStep::INSTANT);
    engine->RunFrame();
    EXPECT_EQ(generated.size(), 5u);
    // The end of the series stops the fast pace; the next press closes the series.
    EXPECT_EQ(Match().GetMatchState(), State::SERIES1);
    EXPECT_FALSE(Loop().IsPacingRoutineRunning());
    engine->RunFrames(30);
    Loop().GoNext(GameLoop::ActionLoop::NONE);
    EXPECT_EQ(Match().GetMatchState(), State::AFTERSERIES1);
}

struct SingleModeCase {
    GameMode mode;
    int jumps;
    State stateAfter;
    int sceneAfter;
};
void PrintTo(const SingleModeCase& c, std::ostream* os) { *os << GameModeName(c.mode); }

class SingleModeTest : public GameLoopTest, public ::testing::WithParamInterface<SingleModeCase> {};

TEST_P(SingleModeTest, TheAttemptStartsOncePerTurnAndTheModeGoesOn) {
    const SingleModeCase& c = GetParam();
    order = {"PLAYER"};
    Start(c.mode, 1);
    // Opening the hill opens the attempt view twice; only one start may come of it.
    Loop().NewHillLoaded();
    engine->RunFrames(30);
    EXPECT_EQ(starts, 1);
    for (int jump = 1; jump < c.jumps; ++jump) {
        Loop().MVCEndCall();
        engine->RunFrames(30);
        EXPECT_EQ(starts, jump + 1);
    }
    Loop().MVCEndCall();
    if (c.sceneAfter == 4) {
        EXPECT_EQ(Match().GetMatchState(), c.stateAfter);
    } else {
        // Leaving for the mode's own screen ends the game.
        EXPECT_EQ(GameModeManager::GameModel->gameType, GameMode::NONE);
    }
    engine->RunFrames(60);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), c.sceneAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, SingleModeTest,
                         ::testing::Values(SingleModeCase{GameMode::TRAINING, 3, State::SERIES1, 4},
                                           SingleModeCase{GameMode::ONLINE, 2, State::SERIES1, 4},
                                           SingleModeCase{GameMode::CHALLENGE, 2, State::SERIES2, 15}));

TEST_F(GameLoopTest, WithoutSimulationDataTheComputerJumpsFollowThePlayersLanding) {
    std::vector<HillData> hills = Hills(1);
    hills[0].simulation_data.hash = "stale";
    GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0, &hills);
    Loop().NewHillLoaded();
    for (const CompetitorMember* c : Match().GetPlayers())
        EXPECT_EQ(c->state(), c->name == "PLAYER" ? PlayerState::State::NONE : PlayerState::State::ENDED) << c->name;
    Press();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(generated.empty());
    Loop().CallOnLandedToGenerate();
    EXPECT_EQ(generated, (std::vector<std::string>{"A@0", "B@0", "C@0"}));
}

TEST_F(GameLoopTest, AServerStepBehindTheMatchOnlyStopsTheLoop) {
    Start(GameMode::TOURNAMENT, 1);
    Loop().NewHillLoaded();
    Match().StateManager.SetMatchState(State::AFTERSERIES2, false);
    Match().CompetitorsManager.GetPlayer()->isReady = true;
    Loop().GoNext(GameLoop::ActionLoop::OPEN_SERIES_2);
    EXPECT_EQ(Match().GetMatchState(), State::AFTERSERIES2);
    EXPECT_FALSE(Match().CompetitorsManager.GetPlayer()->isReady);
}

}  // namespace
