/*
 * Walks the player through one jump by freezing time at each lesson and letting it run when the
 * right action comes. AttemptStarted shows the start card; state changes bring the take-off and
 * flying cards; FlightFrame waits for a good flying angle; the meter's callback brings the landing
 * card. Touching down ends the run, and the next AttemptStarted shows the summary instead.
 * TutorialState remembers the last card played, while running gates the lessons. SetJumper must
 * come before the attempt, or there is no jumper to hold back or watch.
 */
#include "ui/tutorial/tutorial_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"
#include "presentation/sound/jukebox.h"
#include "ui/hud/hud_manager.h"
#include "ui/tutorial/tip_controller_flight.h"

#include <algorithm>

namespace {

StateManager* States(const MovementControl* control) {
    GameObject* body = control ? control->Body() : nullptr;
    return body ? body->GetComponent<StateManager>() : nullptr;
}

}  // namespace

TutorialManager* TutorialManager::Find() {
    GameObject* holder = GameObject::Find(ObjectName);
    return holder ? holder->GetComponent<TutorialManager>() : nullptr;
}

void TutorialManager::Awake() {
    GameObject* text = GetGameObject().FindChild("Objects/Desc");
    desc = text ? text->GetComponent<Text>() : nullptr;
    animator = GetGameObject().GetComponentInChildren<UiAnimator>(true);
    Refresh();
}

void TutorialManager::Refresh() {
    GameObject* tips = GameObject::Find("Tips");
    Tips = Ref<GameObject>(tips);
    flightTip = tips ? tips->GetComponent<TipControllerFlight>() : nullptr;
}

void TutorialManager::SetJumper(MovementControl& control) {
    MVC = Ref<MovementControl>(&control);
    // The tips are looked up again here, so a tip object that was not there at Awake is still
    // picked up.
    Refresh();
    if (flightTip) flightTip->Follow(control.Body());
    if (ValuesMeter* meter = Meter())
        meter->tutorialLandingHint = [self = Ref<TutorialManager>(this)] {
            if (TutorialManager* tutorial = self.Get(); tutorial && tutorial->running)
                tutorial->PlayTutorial(State::STATE_LANDING, 0, 0);
        };
}

ValuesMeter* TutorialManager::Meter() const {
    const MovementControl* control = MVC.Get();
    GameObject* body = control ? control->Body() : nullptr;
    return body ? body->GetComponent<ValuesMeter>() : nullptr;
}

std::string TutorialManager::DescText() const { return desc ? desc->GetText() : std::string(); }

void TutorialManager::TimeScaleSet(float scale) { Time::SetTimeScale(scale); }

void TutorialManager::AttemptStarted() {
    // Checked before the session flag, because the landing has already cleared that flag by the
    // time the summary is due.
    if (IsTutorialEnded()) {
        PlaySummary();
        return;
    }
    running = GlobalVariables::isTutorialSession();
    if (!running) return;
    landingAllowed = false;
    if (MovementControl* control = MVC.Get()) {
        // Take-off and landing are both withheld until their own cards grant them, so the jumper
        // cannot get ahead of the lesson.
        control->SetCanBounceInTutorial(false);
        control->SetCanLandInTutorial(false);
    }
    if (StateManager* states = States(MVC.Get())) PlayTutorial(states->GetCurrentState(), 0, 0);
}

void TutorialManager::PushedOff() {
    if (running) HideTutorial();
}

void TutorialManager::JumperStateChanged(State state) {
    if (!running) return;
    switch (state) {
    // The edge passed with the take-off still held back: the take-off swipe is asked for here.
    case State::STATE_INAIR: PlayTutorial(State::STATE_SLIDE, 0, 0); break;
    case State::STATE_BOUNCE: HideTutorial(); break;
    case State::STATE_FLYING: PlayTutorial(State::STATE_FLYING, 0, 0.1f); break;
    case State::STATE_LANDING:
        // Continue comes first to stop any easing of the time scale that would otherwise go on
        // rewriting it after the landing.
        Continue(false);
        if (flightTip) flightTip->TurnOff();
        HideTutorial();
        DisableTutorial();
        break;
    default: break;
    }
}

void TutorialManager::Update() {
    if (running) FlightFrame();
    // A tap on the closing panel ends the tutorial's play scene.
    if (!summaryShown || leaving) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::ENDED) continue;
        if (ManageLevel* level = ManageLevel::Find()) {
            // Guards the way home: further taps while the scene is being left do not ask for it
            // again.
            leaving = true;
            level->BackToHome();
        }
        return;
    }
}

void TutorialManager::FlightFrame() {
    MovementControl* control = MVC.Get();
    StateManager* states = States(control);
    // A state manager was found, so control and its body are not null below. Once the landing card
    // has come, the flight sign is no longer updated.
    if (!states || landingAllowed) return;
    const State state = states->GetCurrentState();
    if (state != State::STATE_BOUNCE && state != State::STATE_FLYING) return;
    GameObject* body = control->Body();
    if (flightTip) {
        const float angle = body->GetComponent<BodyController>()->GetFlyingAngle(AngleType::OUTPUT_RAW_FOR_TIPS);
        flightTip->GetFlightAngleTip(angle, JumpConstants::FlyingAngleMin, JumpConstants::FlyingAngleMax);
        // Continue clears paused, so the second flying card is scheduled once and not on every
        // good frame. It also has to lift the freeze before that card's slow motion begins.
        if (flightTip->IsGood() && paused) {
            Continue(true);
            PlayTutorial(State::STATE_FLYING, 1, 0.25f);
        }
    }
}

void TutorialManager::PlayTutorial(State curr_state, int stage, float delayTime) {
    // A zero delay runs within this call, so the freeze and the permissions take effect before the
    // caller goes on.
    if (delayTime == 0) {
        PlayTutorialFunction(curr_state, stage);
        return;
    }
    Invoke("PlayTutorialFunction", delayTime, [this, curr_state, stage] { PlayTutorialFunction(curr_state, stage); });
}

void TutorialManager::Show(const char* animatorState, const char* text, float size) {
    if (animator) animator->Play(animatorState);
    if (!desc) return;
    desc->SetText(text);
    desc->fontSize = size;
}

void TutorialManager::PlayTutorialFunction(State s, int stage) {
    // Recorded for every card, since IsTutorialEnded judges from it whether the landing lesson was
    // reached.
    TutorialState = s;
    Jukebox::PlaySound(SoundsLibrary::POP_UP);
    if (desc) desc->fontSize = 64;
    MovementControl* control = MVC.Get();
    switch (s) {
    case State::STATE_GATE: Show("Instruction1", "TAP TO START", 64); break;
    case State::STATE_SLIDE:
        Show("Instruction2", TakeOffText, 56);
        // The swipe is permitted as time freezes; the resulting STATE_BOUNCE hides the card and
        // sets time going.
        if (control) control->SetCanBounceInTutorial(true);
        Stop();
        break;
    case State::STATE_FLYING:
        if (stage == 0) {
            Show("InstructionNew7", "TRANSIT TO FLYING POSITION SMOOTHLY", 64);
            if (GameObject* tips = Tips.Get()) tips->transform.SetLocalScale(glm::vec3(1));
            if (flightTip) flightTip->TurnOn();
            Stop();
        } else if (stage == 1) {
            Show("Instruction3", "HOLD FINGER ON SCREEN.\nCONTROL POSITION.\nKEEP IT STABLE", 52);
            if (ValuesMeter* meter = Meter()) meter->setHaveToLand(true);
            // No freeze here: the player practises holding the angle while time slows and then
            // recovers, until the landing card's Stop cancels the routine.
            StartCoroutine(SlowMotion());
        }
        break;
    case State::STATE_LANDING:
        Show("Instruction4", "TAP OR DOUBLE TAP TO LAND", 64);
        // Ends the angle checks in FlightFrame, so a good angle cannot resume play from this
        // freeze.
        landingAllowed = true;
        if (control) control->SetCanLandInTutorial(true);
        if (GameObject* tips = Tips.Get()) tips->transform.SetLocalScale(glm::vec3(0));
        Stop();
        break;
    default: break;
    }
}

void TutorialManager::PlaySummary() {
    summaryShown = true;
    // The tap that reads the panel leads home rather than down the in-run.
    if (MovementControl* control = MVC.Get()) control->SetAllowInput(false);
    if (HUDManager* hud = HUDManager::Find()) hud->HideAllShown(true);
    Show("Instruction5", SummaryText, 64);
    Invoke("HideTutorial", 9, [this] { HideTutorial(); });
    GlobalVariables::SetTutorialSession(false);
}

void TutorialManager::HideTutorial() {
    if (animator) animator->Play("HideInstruction");
    // Lifts a full freeze and nothing else; a slow motion under way keeps its scale.
    if (Time::TimeScale() == stop_time) TimeScaleSet(1);
}

void TutorialManager::Continue(bool startSlow) {
    StopAllCoroutines();
    // After a good flying angle time resumes at a quarter, giving SlowMotion a gentle start;
    // otherwise it returns to full speed.
    if (Time::TimeScale() == stop_time) TimeScaleSet(startSlow ? 0.25f : 1);
    Pause(false);
}

void TutorialManager::Stop() {
    // Coroutines go first, or an easing still under way would overwrite the frozen scale on its
    // next frame.
    StopAllCoroutines();
    TimeScaleSet(stop_time);
    Pause(true);
}

void TutorialManager::Pause(bool on) {
    paused = on;
    if (MovementControl* control = MVC.Get()) control->PauseGameplay(on);
}

bool TutorialManager::IsTutorialEnded() const {
    // Depends on the landing value standing after the flying one in State.
    return static_cast<int>(TutorialState) > static_cast<int>(State::STATE_FLYING);
}

// Ends the tutorial run: the stored flag off and the jumper's take-off and landing free again.
void TutorialManager::DisableTutorial() {
    // Cleared so that later state changes, the landing hint and FlightFrame do nothing more in
    // this attempt.
    running = false;
    GlobalVariables::SetTutorialSession(false);
    if (MovementControl* control = MVC.Get()) {
        control->SetCanBounceInTutorial(true);
        control->SetCanLandInTutorial(true);
    }
}

Routine TutorialManager::SlowMotion() {
    // From the 0.25 set by Continue down to 0.2, then a wait, then up to full speed.
    co_await EaseTimeScale(0.2f, 0.5f);
    co_await WaitForSeconds(1);
    co_await EaseTimeScale(1, 1);
}

// Each frame scale = start + clamp01(elapsed / duration) x (end - start), on the game's own clock.
Routine TutorialManager::EaseTimeScale(float to, float duration) {
    const float from = Time::TimeScale();
    float elapsed = 0;
    while (elapsed < duration) {
        // Easing from 0.25 to 0.2 over 0.5 s, the scale at 0.25 s is 0.25 + 0.5 x (-0.05) = 0.225.
        // As elapsed follows the game clock, the slower the scale, the longer the easing lasts in
        // real time.
        TimeScaleSet(from + std::clamp(elapsed / duration, 0.0f, 1.0f) * (to - from));
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
    }
    // The loop ends without writing the last value, so it is set here exactly; a duration of zero
    // comes straight to this line.
    TimeScaleSet(to);
}
