// MovementControl: the player's hand on the jump, on the object "Skoczek" beside the body "SJRB".
// Each turn: back to the gate, the 10-second countdown, the push-off tap, the take-off gesture in
// the take-off window, steering swipes, the landing tap or double tap, and the end of the jump; it
// reads the touches through JumpGestures and reports the finished jump to the rating. The
// competition loop calls Reset and MyTryStarted for every turn of the player; a custom
// tournament's trial jump with none left is refused at the reset, back on the cup's screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/control/gate_countdown.h"
#include "jumper/control/jump_gestures.h"
#include "jumper/control/jump_report.h"
#include "jumper/physics/bounce_force_parameters.h"

#include <functional>
#include <optional>

class BodyController;
class GameModel;
class StateManager;

class MovementControl : public Component {
public:
    MovementControl();

    void Awake() override;
    void Update() override;

    // The body this control steers; set when the jumper is built.
    void SetBody(GameObject* sjrb);

    void Reset(bool withWind);
    void MyTryStarted();
    void CallDisqualify();
    void CallEndJump();

    void SetAllowInput(bool value) { allowInput = value; }
    // The wallet's answer to the training attempt this jump took: a confirmed attempt may beat the
    // hill's record. A jump that has taken none stays unconfirmed.
    void SetAttemptConfirmed(bool value);
    bool IsAttemptConfirmed() const { return AttemptConfirmed; }
    bool HasTakenAttempt() const { return TakenAttempt; }
    // The wallet did not confirm an attempt. The jump in the air plays on untouched, its landing
    // and closing taps included; the next one is refused at the gate (the jumper is not released)
    // until the wallet confirms again. A jumper already waiting at the gate is held at once.
    void RefuseNextAttempt();
    // The wallet confirmed a transaction: the gate releases the jumper again.
    void AllowAttemptsAgain();
    bool AllowsInputFromServer() const { return allowInputFromServer; }
    void SetJumpStartAllowed(bool value) { isJumpStartAllowed = value; }
    void ControlsSwitch(bool value) { ControlsEnabled = value; }
    // The tutorial's gates: the take-off and the landing taps count only once its instructions
    // ask for them; both stay open outside the tutorial.
    void SetCanBounceInTutorial(bool value) { gestures.SetTakeOffAllowed(value); }
    void SetCanLandInTutorial(bool value) { gestures.SetLandingAllowed(value); }
    // The tutorial holds the jumper while it waits for a gesture: the wind lifts no posture then.
    void PauseGameplay(bool value) { paused = value; }
    bool IsGameplayPaused() const { return paused; }
    void SetSensitivity(int profileSensitivity) { Sensitivity = static_cast<float>(profileSensitivity) / 10 + 1; }
    // Re-reads the jumper's profile: the touch sensitivity and the take-off tips (always on for a
    // player with few jumps yet).
    void RefreshSJP();
    GameObject* Body() const { return body.Get(); }

    // From the contacts: the take-off edge passed, and the touchdown (a crash when not valid).
    void InAir();
    void HittedTheGround(bool valid_ground);
    void LandedProperly(float distance);
    void LandedWrong();
    // From the model's landing clips (here a timeline started by the landing tap).
    void SetIsTooEarlyToLand(bool value) { isTooEarlyToLand = value; }
    void SetTooLateToLandAnimTrigger(bool value) { isTooLateToLand = value; }
    void LiftUpPlayerPosture(float value);

    float GetFALocal() const { return FlyingAngleLocal + FABase; }
    bool BounceGoodEnough() const { return gestures.BounceGoodEnough(); }
    // The gesture thresholds follow the screen when its shape changes mid-jump.
    void RefreshGesturesDistances(glm::vec2 screenSize) { gestures.RefreshGesturesDistances(screenSize); }
    int GetCountdownShown() const { return countdownShown; }

    // The finished jump goes to the match's rating; the tap after it hands the turn back.
    std::function<void(const JumpReport&)> rateJump;
    // Just before the take-off impulse (the hill's jump counter).
    std::function<void()> onTakeOff;
    std::function<void()> endTap;
    // Advice on a weak take-off swipe ("TOO SLOW SWIPE", ...) for the hints service.
    std::function<void(std::string_view)> showHint;
    // What the jumper's model plays along with the jump: its clips, the take-off's strength, the
    // fall and the reset of its pose. Empty without a model; nothing here reaches the physics.
    struct ModelHooks {
        std::function<void()> pushOff;
        std::function<void()> preBounce;
        std::function<void(bool wasGood, float force)> bounced;
        std::function<void()> land;
        std::function<void()> landSafe;
        std::function<void(LandingType landing)> touchdown;
        std::function<void()> fall;
        // The landing posture held too long: a fall from it turns the other way.
        std::function<void()> cannotLand;
        std::function<void()> reset;
    };
    ModelHooks model;
    // What the heads-up display shows of the turn: the attempt's start (distance to beat and the
    // empty countdown), each countdown number, the push-off that hides both, and the take-off
    // speed once the edge is passed. Empty without a display.
    struct HudHooks {
        std::function<void()> attemptStarted;
        std::function<void(float seconds)> countdown;
        std::function<void()> pushedOff;
        std::function<void(float kmh)> tookOff;
        // The take-off tips: switched for the new attempt, and shown the player's take-off.
        std::function<void(bool on)> takeOffTips;
        // Whether the player is new enough to have the take-off tips whatever the profile says.
        std::function<bool()> takeOffTipsForced;
        std::function<void(const BounceForceParameters& parameters)> bounced;
    };
    HudHooks hud;
    // Half the profile's lift-up range: how unevenly the air lifts the posture; 0 without a profile.
    float liftUpModifierRange = 0;
    // This scene runs the tutorial jump (set when the jumper is made): the gate has no countdown,
    // and a take-off that is not good enough gives no impulse.
    void SetTutorial(bool on);
    bool TUTORIAL_ON = false;
    bool TIPS_ON_TAKE_OFF = false;

private:
    GestureFrame ReadTouches() const;
    // The skis are near enough to the take-off window for the take-off to leave the in-run.
    bool WithinTakeOffReach() const;
    static bool LiftedOverInterface(const GestureFrame& f);
    void PushOff();
    void ShowCountdown(int shown);
    void ResetFunction(bool withWind);
    void DoOnBounce();
    // A training or cup jump pays one attempt, once, at the take-off or at the edge passed
    // without one.
    void TakeAttemptFunction();
    void TakeCupAttempt(const GameModel& game);
    Routine ResetFollowUp();
    // The follow-up's in-run state, between the two runs of the reset steps.
    void SettleInRun();
    // Runs at once what is left of the reset's follow-up.
    void FinishPendingReset();
    void BounceNew(bool goodEnough);
    void Land();
    void LandSafe();
    void Fall();
    void Skip();
    void StartBaseAngle(float from, float to, float duration);
    Routine BaseAngle(float from, float to, float duration);
    JumpProperties CurrentJumpProperties() const;

    Ref<GameObject> body;
    JumpGestures gestures;
    GateCountdown countdown;
    RoutineHandle baseAngleRoutine = 0;
    // The reset's follow-up while it is still to come: its routine, its wind and whether the
    // in-run state has been passed.
    struct PendingReset {
        RoutineHandle routine = 0;
        bool withWind = false;
        bool settled = false;
    };
    std::optional<PendingReset> pendingReset;
    float FlyingAngleLocal = 0;
    float FABase = 0;
    float Sensitivity = 1;
    bool isTooEarlyToLand = true;
    bool isTooLateToLand = true;
    int landed_skip_press_count = 0;
    bool isJumpStartAllowed = false;
    bool startTimerEnded = false;
    bool allowInput = true;
    bool allowInputFromServer = true;
    bool attemptsRefused = false;
    bool AttemptConfirmed = false;
    bool TakenAttempt = false;
    bool ControlsEnabled = true;
    bool paused = false;
    int countdownShown = 0;
};
