// The reset of the player's jump refuses a custom tournament's trial jump once the competition's
// trial jumps are used up: the jumper is not reset, the cup's screen opens again and says why.
// Counted jumps and other modes reset as ever.
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/scenes/scenes_numeration.h"
#include "jumper/control/movement_control.h"
#include "tests/support/cup_scene_stand_ins.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TrialJumpGuard : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        StandInScenesAndDialogs(dialogs);
    }

    // The player's jumper control in a cup game of the tournament. It stands in a scene of its
    // own: the play scene would first load a venue.
    MovementControl& AtTheGate(bool trial, int trialJumps, int trialsUsed) {
        SceneManager::LoadScene(JumpScene);
        engine->RunFrame();
        GameModeManager::GameModel = GameModel::Create(GameMode::TC, nullptr, std::nullopt);
        GameModeManager::GameModel->match->isTrial = trial;
        CurrentCustomTournament::conditions = [trialJumps] {
            return CustomTournamentConditions{.tid = 12, .cid = 1, .trialJumps = trialJumps};
        };
        for (int i = 0; i < trialsUsed; ++i) PlayerProperties::UseAttempt(12, 1, PlayerProperties::attType::TRIAL_USED);
        auto* control = GameObject::Create("Skoczek")->AddComponent<MovementControl>();
        control->model.reset = [this] { ++resets; };
        return *control;
    }

    void RunUntilSceneChanged() {
        for (int frame = 0; frame < 600 && GameObject::Find("Fader"); ++frame) engine->RunFrame();
        engine->RunFrames(3);
    }

    static constexpr int JumpScene = 10;
    std::vector<std::string> dialogs;
    int resets = 0;
};

TEST_F(TrialJumpGuard, WithNoTrialJumpLeftTheResetGoesBackToTheCupAndSaysWhy) {
    MovementControl& control = AtTheGate(true, 2, 2);
    control.Reset(false);
    EXPECT_EQ(resets, 0) << "the jumper is not reset";
    EXPECT_TRUE(dialogs.empty()) << "the message waits for the cup's screen";
    RunUntilSceneChanged();
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), ScenesNumeration::KVRCup);
    EXPECT_EQ(dialogs, std::vector<std::string>{"NO MORE TRIAL JUMPS AVAILABLE"});
}

TEST_F(TrialJumpGuard, JumpsThatMayBeMadeResetAsEver) {
    const struct {
        const char* what;
        bool trial;
        int trialJumps;
        int trialsUsed;
    } cases[] = {
        {"a trial jump left", true, 2, 1},
        {"a counted jump of a tournament without trial jumps", false, 0, 0},
    };
    for (const auto& c : cases) {
        resets = 0;
        AtTheGate(c.trial, c.trialJumps, c.trialsUsed).Reset(false);
        EXPECT_EQ(resets, 1) << c.what;
        RunUntilSceneChanged();
        EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), JumpScene) << c.what;
        EXPECT_TRUE(dialogs.empty()) << c.what;
    }
}

TEST_F(TrialJumpGuard, OtherModesAreNotAskedForTrialJumps) {
    MovementControl& control = AtTheGate(true, 0, 0);
    GameModeManager::GameModel->gameType = GameMode::TRAINING;
    control.Reset(false);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(GameObject::Find("Fader"));
}

}  // namespace
