/*
 * Plays a whole competition by script, one `Step` a frame. It waits for the first play scene,
 * starts the competition through the caller's hook, then plays each of the player's attempts with
 * a fresh `JumpDriver`, presses on through the other views, and loads the next hill from the
 * results until the competition is finished. `Step` returns true while it wants further frames.
 */
#include "app/scripted/scripted_competition.h"

#include "competition/control/result_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"

namespace {

// The go-on button and the hand-back tap come a third of a second apart (unscaled), a player's
// calm pace.
constexpr double PressGap = 1.0 / 3;

}  // namespace

bool ScriptedCompetition::Step() {
    ++frame;
    const int scene = SceneManager::GetActiveScene().BuildIndex();
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    GameObject* helper = GameObject::Find(GameLoop::ObjectName);
    GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
    if (!started) {
        if (scene != ScenesNumeration::PlayScene || !body || !loop) return true;
        GlobalVariables::SetTutorialSession(false);
        hooks.start();
        // Remembered before the game scene is loaded, so that later steps can tell the old play
        // scene from the new one, which has the same number.
        tutorialLoop = Ref<GameLoop>(loop);
        ManageLevel::Find()->LoadGameSceneProperties();
        started = true;
        return true;
    }
    // The tutorial's play scene stays until the game's own play scene replaces it.
    if (tutorialLoop.Get()) return true;
    if (scene == ScenesNumeration::ResultsScene) {
        if (ResultManager::IsCompetitionFinished()) {
            finished = true;
            return false;
        }
        if (ManageLevel* ml = ManageLevel::Find()) ml->LoadNextHill();
        return true;
    }
    if (scene != ScenesNumeration::PlayScene || !loop || !body || !HillComplexManager::PlayedHill()) return true;
    if (hooks.watch && hooks.watch(*loop)) return true;
    if (loop->currentGameView == GameLoop::GameView::PLAYER_ATTEMPT) return PlayerAttemptStep(*body);
    // Leaving the attempt view drops the driver, so the next attempt gets a new one and is
    // counted.
    driver.reset();
    if (PressDue()) loop->GoNext(GameLoop::ActionLoop::NONE);
    return true;
}

bool ScriptedCompetition::PressDue() {
    const double now = Time::UnscaledTime();
    // Both kinds of press share one clock. After a press at 10.0 s, a call at 10.2 s is refused
    // and leaves `lastPress` alone, while one at 10.4 s passes.
    if (lastPress && now - *lastPress < PressGap) return false;
    lastPress = now;
    return true;
}

bool ScriptedCompetition::PlayerAttemptStep(GameObject& body) {
    if (!driver) {
        ++attempts;
        handedBack = false;
        // An edge at x = 100 m sets the take-off point at 99.4 m. `Step` has already checked that
        // there is a played hill.
        driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
    }
    driver->Step(body);
    const State state = body.GetComponent<StateManager>()->GetCurrentState();
    // `PressDue` is asked last because a true answer uses up the gap.
    if (state == State::STATE_ENDED && !handedBack && PressDue()) {
        // A false answer from the hook ends the run early, before the jump is handed back and
        // without setting `finished`.
        if (hooks.attemptEnded && !hooks.attemptEnded()) return false;
        JumpDriver::HandBack();
        handedBack = true;
    }
    return true;
}
