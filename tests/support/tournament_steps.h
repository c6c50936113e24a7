// A player's hand through a tournament started from home: each of the player's turns flown by the
// competition touch script and handed back by a tap, every computer's turn passed by a tap on the
// results overlay's "GONEXT", and each hill's results scene left by a tap on "LOADNEXTHILL". Taps
// come a calm third of a second apart at 60 frames a second. The tournament end-to-end tests play
// through it.
#pragma once

#include "app/scripted/jump_driver.h"
#include "competition/control/result_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "foundation/games/game_loop.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/support/touch_steps.h"
#include "ui/results/results_controller.h"

#include <functional>
#include <memory>
#include <optional>

struct TournamentByTaps {
    // Each play-scene frame once the played hill stands; true ends the step there.
    std::function<bool(GameLoop& loop)> watch = nullptr;
    // The player's turns begun so far; the step fills it in.
    std::shared_ptr<int> attempts = std::make_shared<int>(0);
};

// Done at the tournament's final results scene (its "LOADNEXTHILL" then leads home), or when the
// watch says so.
inline TouchStep PlayTournamentByTaps(TournamentByTaps hand) {
    constexpr int TapEvery = 20;
    struct Progress {
        std::optional<JumpDriver> driver;
        std::optional<glm::vec2> tap;
        bool handedBack = false;
        int sceneFrames = 0;
        int lastScene = -1;
    };
    auto p = std::make_shared<Progress>();
    const auto tapAt = [p](glm::vec2 at) {
        p->tap = at;
        Input::InjectTouch(0, TouchPhase::BEGAN, at);
    };
    return [hand, p, tapAt](int frame) {
        if (p->tap) {
            Input::InjectTouch(0, TouchPhase::ENDED, *p->tap);
            p->tap.reset();
            return false;
        }
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        p->sceneFrames = scene == p->lastScene ? p->sceneFrames + 1 : 0;
        p->lastScene = scene;
        if (scene == ScenesNumeration::ResultsScene) {
            if (ResultManager::IsCompetitionFinished()) return true;
            GameObject* canvas = GameObject::Find(ResultsController::CanvasName);
            GameObject* next = canvas ? canvas->FindChild("OverlayHolder/LOADNEXTHILL") : nullptr;
            if (next && p->sceneFrames >= TapEvery && frame % TapEvery == 0) tapAt(CentreOf(next));
            return false;
        }
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (scene != ScenesNumeration::PlayScene || !loop || !body || !HillComplexManager::PlayedHill()) return false;
        if (hand.watch && hand.watch(*loop)) return true;
        if (loop->currentGameView == GameLoop::GameView::PLAYER_ATTEMPT) {
            if (!p->driver) {
                ++*hand.attempts;
                p->handedBack = false;
                p->driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
            }
            p->driver->Step(*body);
            if (body->GetComponent<StateManager>()->GetCurrentState() == State::STATE_ENDED && !p->handedBack &&
                frame % TapEvery == 0) {
                JumpDriver::HandBack();
                p->handedBack = true;
            }
            return false;
        }
        p->driver.reset();
        const ResultsController* results = ResultsController::Find();
        GameObject* canvas = GameObject::Find(ResultsController::CanvasName);
        GameObject* goNext = canvas ? canvas->FindChild("OverlayHolder/GONEXT") : nullptr;
        if (results && results->Shown() && goNext && goNext->ActiveInHierarchy() && frame % TapEvery == 0)
            tapAt(CentreOf(goNext));
        return false;
    };
}
