/*
 * Runs the player's side of a jump attempt, from the reset at the gate to the report given to the
 * rating. Update reads the touches, sends them to the gestures by the body's state and passes the
 * flying angle to the body; gesture actions and body callbacks return here as state changes,
 * timers and hook calls. An attempt goes through Reset, MyTryStarted, PushOff, take-off, landing
 * and CallEndJump. The flying angle has two parts, FABase moved by a routine and FlyingAngleLocal
 * moved by steering and air forces, and the limits apply to their sum.
 */
#include "jumper/control/movement_control.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scene_queue.h"
#include "jumper/physics/aerodynamics.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/collision_trigger_detector.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"

#include <algorithm>

namespace {

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// A custom tournament allows so many trial jumps in each competition, and this one has none left.
bool TrialJumpsUsedUp() {
    const GameModel* game = GameModeManager::GameModel.get();
    if (!game || game->gameType != GameMode::TC || !game->match || !game->match->isTrial) return false;
    const CustomTournamentConditions cup = CurrentCustomTournament::conditions();
    return !PlayerProperties::HasAnyTrialAtt(cup.tid, cup.cid, cup.trialJumps);
}

// Back to the cup's screen, which says why once it is up.
void BackToTheCup() {
    // Queued before the load is requested, so the message is already waiting when the cup's screen
    // finishes loading.
    SceneQueue::RunOnSceneFinishedLoading({[] { Dialogs::ShowSimpleDialog("NO MORE TRIAL JUMPS AVAILABLE", false); }});
    if (ManageLevel* level = ManageLevel::Find()) level->LoadKVRCupScene();
}

}  // namespace

MovementControl::MovementControl() : gestures(ScreenSize()) {}

// Connects the recognised gestures to the jump. The lambdas capture this object, which owns the
// gestures, so they do not outlive it.
void MovementControl::Awake() {
    JumpGestures::Actions a;
    a.preBounce = [this] {
        // The state changes first, then the base angle starts moving over the same duration that
        // the gestures use as their take-off deadline.
        if (auto* sm = body ? body->GetComponent<StateManager>() : nullptr) sm->SetState(State::STATE_PREBOUNCE);
        StartBaseAngle(JumpConstants::TakeOffStartAngle, JumpConstants::TakeOffEndAngle,
                       JumpConstants::TakeOffDuration);
        if (model.preBounce) model.preBounce();
    };
    a.bounce = [this](bool good) { BounceNew(good); };
    a.steer = [this](float v) {
        FlyingAngleLocal = JumpGestures::StepLocalAngle(FlyingAngleLocal, FABase, v, true, Sensitivity);
    };
    a.hint = [this](std::string_view message) {
        if (showHint) showHint(message);
    };
    a.land = [this] { Land(); };
    a.landSafe = [this] { LandSafe(); };
    gestures.SetActions(a);
}

void MovementControl::SetTutorial(bool on) {
    TUTORIAL_ON = on;
    gestures.SetTutorial(on);
}

// Gives the body's components callbacks into this object, which must therefore outlive their use.
// A null body is accepted and turns later body work into no-ops.
void MovementControl::SetBody(GameObject* sjrb) {
    body = sjrb;
    if (!sjrb) return;
    if (auto* bc = sjrb->GetComponent<BodyController>()) {
        bc->controlAngle = [this] { return GetFALocal(); };
        bc->onBounce = [this] { DoOnBounce(); };
    }
    if (auto* aero = sjrb->GetComponent<Aerodynamics>())
        aero->liftUpPlayerPosture = [this](float v) { LiftUpPlayerPosture(v); };
    if (auto* detector = sjrb->GetComponent<CollisionTriggerDetector>()) {
        detector->onInAir = [this] { InAir(); };
        detector->onLandedProperly = [this](float d) { LandedProperly(d); };
        detector->onLandedWrong = [this] { LandedWrong(); };
    }
    if (auto* sm = sjrb->GetComponent<StateManager>()) {
        sm->AddStateListener([this](State state, bool, bool) {
            // Entering the in-run sets the base flying angle of the in-run at once.
            if (state == State::STATE_SLIDE)
                StartBaseAngle(JumpConstants::TakeOffStartAngle, JumpConstants::TakeOffStartAngle, 0);
        });
    }
}

GestureFrame MovementControl::ReadTouches() const {
    GestureFrame f;
    f.now = static_cast<float>(Time::GameTime());
    f.frameTime = Time::DeltaTime();
    const std::vector<Touch>& touches = Input::Touches();
    // Fingers are taken by their place in the touch list; a third touch is not a finger but still
    // counts as the last touch.
    for (size_t i = 0; i < touches.size() && i < 2; ++i) {
        f.fingers[i].pressed = touches[i].phase == TouchPhase::BEGAN;
        f.fingers[i].lifted = touches[i].phase == TouchPhase::ENDED;
        f.fingers[i].position = touches[i].position;
    }
    if (!touches.empty()) {
        // Three touches give index 2, and the swipe test times every index other than 1 from
        // finger 0's press.
        f.lastTouchIndex = static_cast<int>(touches.size()) - 1;
        f.lastTouchPosition = touches.back().position;
        f.pointerPosition = touches.front().position;
    }
    f.pointerPressed = f.fingers[0].pressed || f.fingers[1].pressed;
    f.pointerReleased = f.fingers[0].lifted || f.fingers[1].lifted;
    return f;
}

// The state is read once, so the parameter calculation at the end gets the state from the start of
// the frame even when a gesture has changed it. Without a body, state manager or body controller
// nothing runs, the countdown included.
void MovementControl::Update() {
    auto* sm = body ? body->GetComponent<StateManager>() : nullptr;
    auto* bc = body ? body->GetComponent<BodyController>() : nullptr;
    if (!sm || !bc) return;
    GestureFrame f = ReadTouches();
    State state = sm->GetCurrentState();
    switch (state) {
    case State::STATE_GATE:
        // Each condition has its own source: the start delay sets startTimerEnded, MyTryStarted
        // sets isJumpStartAllowed, and a refused attempt clears allowInputFromServer.
        if (JumpGestures::GateTap(f) && !LiftedOverInterface(f) && allowInput && allowInputFromServer &&
            isJumpStartAllowed && startTimerEnded)
            PushOff();
        break;
    case State::STATE_SLIDE:
    case State::STATE_INAIR:
    case State::STATE_PREBOUNCE:
        // Set before the touches are read, so a held movement is released first and this frame's
        // gesture is judged with the current reach. Outside the in-run state the jumper counts as
        // within reach.
        gestures.SetWithinReach(state != State::STATE_SLIDE || WithinTakeOffReach(), f.now);
        if (ControlsEnabled && !gestures.Bounced()) gestures.TakeOffFrame(f);
        break;
    case State::STATE_BOUNCE:
    case State::STATE_FLYING:
    case State::STATE_LANDING:
        if (ControlsEnabled) gestures.FlightFrame(f, state);
        break;
    case State::STATE_LANDED:
        // Lifts in the first half second are not counted, because the test stops before the
        // increment. The equality makes the second lift skip once; a third does not restart the
        // delay.
        if (sm->state_time > 0.5f && f.pointerReleased && ++landed_skip_press_count == 2) Skip();
        break;
    case State::STATE_ENDED:
        // The wallet's gate holds the jumper at the gate only: a jump held there ends by the
        // countdown and must still be handed back.
        if (f.pointerReleased && allowInput && endTap) endTap();
        break;
    }
    if (countdown.Running()) {
        // The countdown uses real time while the gestures use game time, so the two clocks must
        // not be mixed.
        GateCountdown::Tick tick = countdown.Update(Time::RealtimeSinceStartup());
        if (tick.shown) ShowCountdown(*tick.shown);
        if (tick.disqualify) CallDisqualify();
    }
    gestures.Tick(f.now);
    bc->ParametersCalculation(state, GetFALocal(), true);
}

bool MovementControl::LiftedOverInterface(const GestureFrame& f) {
    // A tap on a button of the play screen belongs to the button, not to the jumper at the gate.
    // Cards and panels over the hill still take the tap to start.
    for (const auto& finger : f.fingers) {
        if (!finger.lifted) continue;
        const std::vector<RaycastResult> hits = EventSystem::Current().RaycastAll(finger.position);
        // Only the front hit decides, so a button covered by a card does not block the start.
        if (!hits.empty() && EventSystem::GetEventHandler<Button>(hits.front().gameObject)) return true;
    }
    return false;
}

// Reach grows with speed, so the gesture is accepted a set time ahead rather than a set distance.
// An offset of 1, a speed of 25 and a lead of 0.2 would give 6, accepting distances from -6
// upwards. Without a meter nothing is held back.
bool MovementControl::WithinTakeOffReach() const {
    const auto* meter = body ? body->GetComponent<ValuesMeter>() : nullptr;
    if (!meter) return true;
    const float reach =
        JumpConstants::BounceStartPointOffset + meter->GetVelocity() * JumpConstants::EarliestTakeOffBeforeWindow;
    return meter->GetDistanceToThreshold() >= -reach;
}

void MovementControl::SetAttemptConfirmed(bool value) {
    // The wallet may answer after its jump was reset: the confirmation belongs to that jump, never
    // to the next one, which has taken no attempt yet.
    AttemptConfirmed = value && TakenAttempt;
    if (GameModel* game = GameModeManager::GameModel.get()) game->SetCanBeatRecord(AttemptConfirmed);
}

// Blocks input at once only at the gate; a jump already under way goes on. The flag outlives
// resets, and ResetFunction applies it to the following attempts.
void MovementControl::RefuseNextAttempt() {
    attemptsRefused = true;
    auto* sm = body ? body->GetComponent<StateManager>() : nullptr;
    if (sm && sm->GetCurrentState() == State::STATE_GATE) allowInputFromServer = false;
}

void MovementControl::AllowAttemptsAgain() {
    // Both flags are needed: the first alone would open the gate only at the next reset.
    attemptsRefused = false;
    allowInputFromServer = true;
}

// Called both when the jumper gets into the air and at the take-off impulse, so TakenAttempt keeps
// one jump from being charged twice.
void MovementControl::TakeAttemptFunction() {
    const GameModel* game = GameModeManager::GameModel.get();
    if (!game || TakenAttempt) return;
    if (game->gameType == GameMode::TC) {
        TakeCupAttempt(*game);
        return;
    }
    if (!game->IsGameModeTraining()) return;
    // With no attempts left the jump goes on, but TakenAttempt stays false and a later
    // confirmation has no effect.
    if (PlayerProperties::GetTrainingAttempts() < 1) return;
    // Taken before it is asked for: a wallet without a server confirms it within the call.
    TakenAttempt = true;
    // A refusal puts the flag back to false, so the other take-off event may ask again.
    TakenAttempt = PlayerProperties::TakeTrainingAttempt();
}

void MovementControl::TakeCupAttempt(const GameModel& game) {
    // The second jump of a counted attempt belongs to the attempt its first jump took.
    if (!game.match || !game.match->Iterator.IsFirstSeries()) return;
    const CustomTournamentConditions cup = CurrentCustomTournament::conditions();
    const std::optional<PlayerProperties::attType> counter =
        PlayerProperties::CupAttemptToCharge(cup.tid, cup.cid, game.match->isTrial, cup.attemptsFree, cup.attemptsPaid);
    // With no counter to charge, the jump is not marked as taken.
    if (!counter) return;
    PlayerProperties::UseAttempt(cup.tid, cup.cid, *counter);
    TakenAttempt = true;
}

// Resets in two passes: once now, then the in-run state a frame later and a second full reset four
// frames after that. With trial jumps used up, nothing is reset and the scene is left instead.
void MovementControl::Reset(bool withWind) {
    if (TrialJumpsUsedUp()) {
        BackToTheCup();
        return;
    }
    StopAllCoroutines();
    // Drops timers of the previous jump, such as its landing window or its end, which would
    // otherwise fire in the new attempt.
    CancelInvoke();
    ResetFunction(withWind);
    // The follow-up steps belong to this attempt: the next reset stops them with the routines.
    pendingReset = PendingReset{.withWind = withWind};
    pendingReset->routine = StartCoroutine(ResetFollowUp());
}

Routine MovementControl::ResetFollowUp() {
    co_await NextFrame{};
    SettleInRun();
    co_await WaitFrames(4);
    // Copied out first, since the next line destroys the stored value.
    const bool withWind = pendingReset->withWind;
    pendingReset.reset();
    ResetFunction(withWind);
}

void MovementControl::SettleInRun() {
    // Needs a pending reset to exist. The mark tells FinishPendingReset that this step is done and
    // must not be repeated.
    pendingReset->settled = true;
    if (auto* sm = body ? body->GetComponent<StateManager>() : nullptr) sm->SetState(State::STATE_SLIDE);
}

// Does at once whatever the follow-up has left: both steps if the in-run state was not reached,
// otherwise only the last reset. The routine is stopped first, or it would later read the emptied
// pendingReset.
void MovementControl::FinishPendingReset() {
    if (!pendingReset) return;
    StopCoroutine(pendingReset->routine);
    if (!pendingReset->settled) SettleInRun();
    const bool withWind = pendingReset->withWind;
    pendingReset.reset();
    ResetFunction(withWind);
}

// Puts the body, meters, gestures and permissions back to the start of an attempt. It runs twice
// per Reset, so it has to stay repeatable, and it leaves the start blocked until MyTryStarted.
void MovementControl::ResetFunction(bool withWind) {
    startTimerEnded = false;
    isJumpStartAllowed = false;
    countdown.Stop();
    if (body) {
        auto* props = body->GetComponent<SkiJumperProperties>();
        auto* bc = body->GetComponent<BodyController>();
        auto* sm = body->GetComponent<StateManager>();
        auto* meter = body->GetComponent<ValuesMeter>();
        if (props) props->IS_CONTROLLED_BY_PLAYER = false;
        if (bc) bc->ResetJump();
        if (sm) sm->ResetState(false);
        if (bc) bc->ResetJump();
        if (withWind && props && props->Hill())
            props->Hill()->wind.GetWindGenerator(props->WindGeneratorIndex).RandomizeWind();
        if (meter) {
            if (TUTORIAL_ON) meter->RestartTutorial();
            meter->ResetValues();
            meter->ResetXStep();
            meter->ResetHeight();
            meter->ResetMaxFlightHeight();
        }
        if (bc) bc->ResetStabilityMeters();
        // Half the range is kept because it is applied to both sides of 0.5: a range of 0.4
        // becomes 0.2 and later draws between 0.3 and 0.7.
        liftUpModifierRange =
            props && props->myProfile ? PlayerProperties::GetLiftUpModifierRange(*props->myProfile) / 2 : 0;
    }
    isTooLateToLand = false;
    // Starts as true, so touching the ground without a landing tap counts as a fall.
    isTooEarlyToLand = true;
    paused = false;
    gestures.Reset(ScreenSize());
    landed_skip_press_count = 0;
    allowInputFromServer = !attemptsRefused;
    TakenAttempt = false;
    // Also withdraws the game's permission to beat the record, so the new attempt has to earn it
    // again.
    SetAttemptConfirmed(false);
    if (model.reset) model.reset();
    RefreshSJP();
}

// Reads the player's settings again; without a profile the earlier sensitivity and tips stay in
// force.
void MovementControl::RefreshSJP() {
    auto* props = body ? body->GetComponent<SkiJumperProperties>() : nullptr;
    if (!props || !props->myProfile) return;
    SetSensitivity(props->myProfile->MSP.sensitivity);
    TIPS_ON_TAKE_OFF = props->myProfile->MSP.tip_take_off == 1 || (hud.takeOffTipsForced && hud.takeOffTipsForced());
    if (hud.takeOffTips) hud.takeOffTips(TIPS_ON_TAKE_OFF);
}

// Opens the gate in two stages: the start is permitted now, but a tap works only after the delay
// below has also set startTimerEnded.
void MovementControl::MyTryStarted() {
    // A start that comes after the game became a results view (a refused trial jump is on its way
    // back to the cup's screen) has no jump to start.
    if (const GameModel* game = GameModeManager::GameModel.get(); game && game->onlyResultsView) return;
    // The start comes a quarter second after the reset and the reset's follow-up five frames
    // after it: on long frames the start comes first, and would find the jumper in the follow-up's
    // in-run state and have its permissions taken back a frame later.
    FinishPendingReset();
    if (auto* props = body ? body->GetComponent<SkiJumperProperties>() : nullptr) props->IS_CONTROLLED_BY_PLAYER = true;
    Invoke("CallStart", JumpConstants::StartDelay, [this] {
        startTimerEnded = true;
        // A learner reading the tutorial's first card must not be disqualified at the gate.
        if (!TUTORIAL_ON) ShowCountdown(*countdown.Start(Time::RealtimeSinceStartup()).shown);
    });
    if (auto* sm = body ? body->GetComponent<StateManager>() : nullptr) sm->ResetState(false);
    isJumpStartAllowed = true;
    // Told once the jumper stands at the gate: the tutorial picks its card from this state.
    if (hud.attemptStarted) hud.attemptStarted();
}

// Ends the jump before rating it, with distance 0 and no jump properties.
void MovementControl::CallDisqualify() {
    CallEndJump();
    if (rateJump) rateJump({0, LandingType::DSQ, std::nullopt, true});
}

void MovementControl::CallEndJump() {
    if (auto* sm = body ? body->GetComponent<StateManager>() : nullptr) sm->SetState(State::STATE_ENDED, true);
}

void MovementControl::PushOff() {
    // Ends everything that belongs to the wait at the gate. Update runs the countdown in every
    // state, so one left running would disqualify the player in mid-jump.
    StopAllCoroutines();
    CancelInvoke();
    countdown.Stop();
    if (auto* bc = body ? body->GetComponent<BodyController>() : nullptr) bc->PushOff();
    if (auto* meter = body ? body->GetComponent<ValuesMeter>() : nullptr) meter->SetDefaulutGateRotationNew();
    if (model.pushOff) model.pushOff();
    if (hud.pushedOff) hud.pushedOff();
}

void MovementControl::ShowCountdown(int shown) {
    countdownShown = shown;
    if (hud.countdown) hud.countdown(static_cast<float>(shown));
}

// Takes the attempt only if the state change is accepted, while the take-off speed is shown either
// way. This also charges a jumper who leaves the in-run without a take-off gesture.
void MovementControl::InAir() {
    if (auto* sm = body ? body->GetComponent<StateManager>() : nullptr; sm && sm->SetState(State::STATE_INAIR))
        TakeAttemptFunction();
    if (auto* meter = body ? body->GetComponent<ValuesMeter>() : nullptr; meter && hud.tookOff)
        hud.tookOff(meter->GetVelocityKmH());
}

void MovementControl::BounceNew(bool goodEnough) {
    auto* bc = body ? body->GetComponent<BodyController>() : nullptr;
    if (!bc) return;
    // Read before the call below, which may change it; the model and HUD are told about the first
    // take-off only.
    const bool first = !bc->HasBounced();
    const BounceForceParameters parameters = bc->Bounce(goodEnough, 0);
    auto* props = body->GetComponent<SkiJumperProperties>();
    const bool player = props && props->type == PlayerType::PLAYER;
    if (!first) return;
    // The flag marks a strong take-off by the player: a force of 0.97 sets it, 0.95 does not.
    if (model.bounced) model.bounced(player && parameters.force > 0.95f, parameters.force);
    if (player && hud.bounced) hud.bounced(parameters);
}

void MovementControl::DoOnBounce() {
    if (onTakeOff) onTakeOff();
    TakeAttemptFunction();
}

// Does nothing if the state manager refuses the landing state, so no timers start for a landing
// that never began.
void MovementControl::Land() {
    auto* sm = body ? body->GetComponent<StateManager>() : nullptr;
    if (!sm || !sm->SetState(State::STATE_LANDING)) return;
    sm->SetLanding(LandingType::TELEMARK);
    if (model.land) model.land();
    // The current angle is read as the starting point before BaseAngle clears the local part.
    StartBaseAngle(GetFALocal(), 90, JumpConstants::LandingDuration);
    // The landing posture is ready a moment after the tap, and held too long it can no longer land.
    Invoke("NotTooEarlyToLand", JumpConstants::NotTooEarlyToLandAfter, [this] { isTooEarlyToLand = false; });
    Invoke("CannotLand", JumpConstants::CannotLandAfter, [this] {
        isTooLateToLand = true;
        if (model.cannotLand) model.cannotLand();
    });
}

// Changes the landing type only; the time window opened by the first tap keeps running.
void MovementControl::LandSafe() {
    if (auto* sm = body ? body->GetComponent<StateManager>() : nullptr) sm->SetLanding(LandingType::STANDARD);
    if (model.landSafe) model.landSafe();
}

void MovementControl::HittedTheGround(bool valid_ground) {
    // Both timers are stopped so the flags keep the values they had at the moment of contact.
    CancelInvoke("NotTooEarlyToLand");
    CancelInvoke("CannotLand");
    // A clean landing needs valid ground and a tap neither too recent nor too old; anything else
    // is a fall.
    if (!valid_ground || isTooEarlyToLand || isTooLateToLand) {
        Fall();
    } else if (auto* sm = body ? body->GetComponent<StateManager>() : nullptr; sm && model.touchdown) {
        model.touchdown(sm->Landing);
    }
    // Scheduled for falls and landings alike, so the attempt ends without further input.
    Invoke("CallEndJump", JumpConstants::EndJumpDelay, [this] { CallEndJump(); });
}

void MovementControl::Fall() {
    auto* sm = body ? body->GetComponent<StateManager>() : nullptr;
    if (!sm) return;
    // Set before the state change, so whoever reacts to the landed state already finds the fall.
    sm->SetLanding(LandingType::FALL);
    sm->SetState(State::STATE_LANDED);
    if (model.fall) model.fall();
}

void MovementControl::Skip() {
    // Removes the longer end timer already pending, so the jump does not end a second time.
    CancelInvoke();
    Invoke("CallEndJump", JumpConstants::EndJumpDelayAfterSkip, [this] { CallEndJump(); });
}

JumpProperties MovementControl::CurrentJumpProperties() const {
    auto* props = body ? body->GetComponent<SkiJumperProperties>() : nullptr;
    auto* bc = body ? body->GetComponent<BodyController>() : nullptr;
    if (!props || !bc) return {};
    // The values are matched by position, so their order has to follow the fields of
    // JumpProperties.
    return {!props->EASY_MODE_ON, bc->GetBounceForcePerc(), bc->GetStabilityMin(), props->skills.stability,
            bc->GetStabilityAvg()};
}

void MovementControl::LandedProperly(float distance) {
    // Comes before the report because bad timing can turn the landing into a fall, and the report
    // reads the final type. The measured distance is passed on even then.
    HittedTheGround(true);
    auto* sm = body ? body->GetComponent<StateManager>() : nullptr;
    if (rateJump) rateJump({distance, sm ? sm->Landing : LandingType::NULL_, CurrentJumpProperties(), false});
}

void MovementControl::LandedWrong() {
    HittedTheGround(false);
    // Reported as a fall with distance 0, no properties and the disqualified flag set.
    if (rateJump) rateJump({0, LandingType::FALL, std::nullopt, true});
}

// Lets the air forces move the local angle, except while paused or landing, when the posture must
// not be disturbed.
void MovementControl::LiftUpPlayerPosture(float value) {
    if (paused) return;
    auto* sm = body ? body->GetComponent<StateManager>() : nullptr;
    if (sm && sm->GetCurrentState() == State::STATE_LANDING) return;
    float r = liftUpModifierRange == 0
                  ? 0.5f
                  : CommonFunctions::RandomRange(0.5f - liftUpModifierRange, 0.5f + liftUpModifierRange);
    // A value of 100 with r at 0.5 adds 0.625; the false argument leaves the player's sensitivity
    // out of it.
    FlyingAngleLocal =
        JumpGestures::StepLocalAngle(FlyingAngleLocal, FABase, value * 0.01f * r * 1.25f, false, Sensitivity);
}

void MovementControl::StartBaseAngle(float from, float to, float duration) {
    // Two routines running together would both write FABase, so the older one is stopped first.
    if (baseAngleRoutine) StopCoroutine(baseAngleRoutine);
    baseAngleRoutine = StartCoroutine(BaseAngle(from, to, duration));
}

// Moves the base angle in a straight line over game time: from 10 to 20 in 0.5 s, it is at 15
// after 0.25 s. Steering gathered so far is dropped at the start.
Routine MovementControl::BaseAngle(float from, float to, float duration) {
    FlyingAngleLocal = 0;
    float elapsed = 0;
    while (elapsed < duration) {
        FABase = from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
    }
    // Lands exactly on the target after an uneven last frame, and is the only step that sets the
    // angle when the duration is 0.
    FABase = to;
}
