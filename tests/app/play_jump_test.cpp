// The first start's tutorial jump played through the real play scene with scripted touches: the
// competition loop starts the attempt, the jump lands and is scored into the player's result, and
// the tap on the ended jump hands the turn back to the loop.
#include "app/command_line.h"
#include "app/game_app.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/build/hill_properties.h"
#include "jumper/states/state_manager.h"
#include "jumper/physics/values_meter.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

TEST(PlayScene, TheTutorialJumpIsPlayedByTouchAndScored) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-play-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    LogCapture log;

    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.frames = 60 * 120;
    options.log = true;

    enum class Step { WAIT_FOR_ATTEMPT, PUSH_OFF, TAKE_OFF, RELEASE, LAND, HAND_BACK, DONE } step = Step::WAIT_FOR_ATTEMPT;
    int waited = 0;
    float length = -1;
    State lastState = State::STATE_GATE;
    const glm::vec2 a(400, 800), b(600, 800);
    RunGame(options, [&] {
        GameObject* sjrb = GameObject::Find("Jumper/SJRB");
        StateManager* sm = sjrb ? sjrb->GetComponent<StateManager>() : nullptr;
        ValuesMeter* meter = sjrb ? sjrb->GetComponent<ValuesMeter>() : nullptr;
        if (!sm || !meter || SceneManager::GetActiveScene().Name() != "PlayScene") return true;
        State s = sm->GetCurrentState();
        lastState = s;
        switch (step) {
        case Step::WAIT_FOR_ATTEMPT:
            // The loop opens the attempt; give it the start delay before the push-off.
            if (++waited > 120) step = Step::PUSH_OFF;
            break;
        case Step::PUSH_OFF:
            Input::InjectTouch(0, TouchPhase::BEGAN, {500, 500});
            Input::InjectTouch(0, TouchPhase::ENDED, {500, 500});
            step = Step::TAKE_OFF;
            break;
        case Step::TAKE_OFF:
            // Both fingers together just before the take-off window closes at the edge.
            if (s != State::STATE_GATE && meter->BouncePoint().x > HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x - 0.6f) {
                Input::InjectTouch(0, TouchPhase::BEGAN, a);
                Input::InjectTouch(1, TouchPhase::BEGAN, b);
                step = Step::RELEASE;
            }
            break;
        case Step::RELEASE:
            Input::InjectTouch(0, TouchPhase::ENDED, a);
            Input::InjectTouch(1, TouchPhase::ENDED, b);
            step = Step::LAND;
            break;
        case Step::LAND:
            if ((s == State::STATE_FLYING || s == State::STATE_LANDING) && meter->DistanceToGround() < 3.0f) {
                Input::InjectTouch(0, TouchPhase::BEGAN, {300, 300});
                Input::InjectTouch(0, TouchPhase::ENDED, {300, 300});
                step = Step::HAND_BACK;
            }
            break;
        case Step::HAND_BACK:
            if (s == State::STATE_ENDED) {
                MatchModel* match = GameModeManager::GameModel->match.get();
                CompetitorMember* player = match ? match->CompetitorsManager.GetPlayer() : nullptr;
                if (player && !player->results.empty()) length = player->results[0].Length1;
                Input::InjectTouch(0, TouchPhase::BEGAN, {300, 300});
                Input::InjectTouch(0, TouchPhase::ENDED, {300, 300});
                step = Step::DONE;
            }
            break;
        case Step::DONE: return false;
        }
        return true;
    });
    std::filesystem::remove_all(folder);
    const bool scored = !log.LinesAfter("PLAYER JUMP: ").empty();

    EXPECT_EQ(step, Step::DONE) << "stopped in state " << static_cast<int>(lastState);
    EXPECT_TRUE(scored);
    EXPECT_GT(length, 10.0f) << "distance " << length;
}

} // namespace
