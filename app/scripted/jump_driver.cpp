#include "app/scripted/jump_driver.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"
#include "ui/tutorial/tutorial_manager.h"

#include <algorithm>

namespace {

// The frame length the scripts' take-off points are set for.
constexpr float ReferenceFrame = 1.0f / 60;
// Screen y grows upwards.
constexpr float SwipeDown = -1;
constexpr float LandingTapGap = 0.2f;
constexpr float LandedTapGap = 0.6f;
// While the tutorial's landing card waits, its tap comes again this often (unscaled seconds).
constexpr double TutorialLandingTapGap = 0.5;

const glm::vec2 GateTapPoint(500, 500);
const glm::vec2 TapPoint(300, 300);
const glm::vec2 LeftFinger(400, 800);
const glm::vec2 RightFinger(600, 800);
const glm::vec2 SteeringStart(500, 1000);

void Tap(glm::vec2 point) {
    Input::InjectTouch(0, TouchPhase::BEGAN, point);
    Input::InjectTouch(0, TouchPhase::ENDED, point);
}

// The first tap takes the landing posture from the flight, so it waits while the posture is
// already taken (lifting the steering finger can take it); the later ones follow in the posture.
bool TapDue(State state, int tapsDone) {
    if (tapsDone == 0) return state == State::STATE_INAIR || state == State::STATE_FLYING;
    return state == State::STATE_FLYING || state == State::STATE_LANDING;
}

// The finger's slide against an angle error (degrees), px: at 60 frames a second 2 px a degree
// and at most 4 px a frame. A longer frame lets the finger slide as much farther, but corrects at
// most twice as much of the error, so that the angle is not thrown past where it should be.
float SteeringStep(float error) {
    const float frames = Time::DeltaTime() / ReferenceFrame;
    return std::clamp(error * 2 * std::min(frames, 2.0f), -4 * frames, 4 * frames);
}

}  // namespace

JumpScript CompetitionJump(float edgeX) {
    return JumpScript{
        .secondsAtGate = 2,
        .takeOffAt = edgeX - 0.6f,
        .steeredAngle = -1,
        .landingDue = [](const Flight& f) { return f.airTime > 0.5f && f.sinking > 0 && f.height < 0.7f * f.sinking; },
    };
}

void JumpDriver::Step(GameObject& body) {
    if (AnswerTutorial(body)) return;
    const State state = body.GetComponent<StateManager>()->GetCurrentState();
    const float now = static_cast<float>(Time::GameTime());
    if (!startedAt) startedAt = now;
    if (script.pushOff && !pushedOff && now - *startedAt >= script.secondsAtGate) {
        Tap(GateTapPoint);
        pushedOff = true;
    }
    TakeOffStep(state, *body.GetComponent<ValuesMeter>());
    FlightStep(body, state, now);
    LandedStep(state, now);
}

void JumpDriver::HandBack() { Tap(TapPoint); }

bool JumpDriver::AnswerTutorial(GameObject& body) {
    if (tutorialFingers) {
        Input::InjectTouch(0, TouchPhase::ENDED, LeftFinger);
        Input::InjectTouch(1, TouchPhase::ENDED, RightFinger);
        tutorialFingers = false;
        return true;
    }
    const TutorialManager* tutorial = TutorialManager::Find();
    if (!tutorial || !tutorial->paused) {
        if (tutorialSteering) Input::InjectTouch(0, TouchPhase::ENDED, finger);
        tutorialSteering = false;
        tutorialLandingTapAt.reset();
        return false;
    }
    switch (tutorial->TutorialState) {
    case State::STATE_SLIDE:
        Input::InjectTouch(0, TouchPhase::BEGAN, LeftFinger);
        Input::InjectTouch(1, TouchPhase::BEGAN, RightFinger);
        tutorialFingers = true;
        takeOff = TakeOff::DONE;
        break;
    case State::STATE_FLYING: {
        if (!tutorialSteering) {
            finger = SteeringStart;
            Input::InjectTouch(0, TouchPhase::BEGAN, finger);
            tutorialSteering = true;
            break;
        }
        // Towards the middle of the flight tip's good band.
        const float error = body.GetComponent<BodyController>()->GetFlyingAngle(AngleType::OUTPUT_RAW_FOR_TIPS) + 0.5f;
        finger.y += std::clamp(error * 2, -4.0f, 4.0f) * SwipeDown;
        Input::InjectTouch(0, TouchPhase::MOVED, finger);
        break;
    }
    case State::STATE_LANDING:
        // One tap, again only while the card still waits (a second tap once landed would land on
        // two legs).
        if (tutorialLandingTapAt && Time::UnscaledTime() - *tutorialLandingTapAt < TutorialLandingTapGap) break;
        tutorialLandingTapAt = Time::UnscaledTime();
        Tap(TapPoint);
        landingTapsDone = std::max(landingTapsDone, 1);
        lastLandingTap = static_cast<float>(Time::GameTime());
        break;
    default: break;
    }
    return true;
}

void JumpDriver::TakeOffStep(State state, const ValuesMeter& meter) {
    // The press is read a frame after it goes in and the lift a frame later, the take-off with
    // it. The script's point holds at 60 frames a second; on other frames the press comes as
    // much earlier or later as those two frames carry the jumper farther or less far.
    const float ahead = 2 * meter.GetVelocityVector().x * (Time::DeltaTime() - ReferenceFrame);
    if (script.takeOff && takeOff == TakeOff::WAITING && state != State::STATE_GATE &&
        meter.BouncePoint().x + ahead > script.takeOffAt) {
        Input::InjectTouch(0, TouchPhase::BEGAN, LeftFinger);
        Input::InjectTouch(1, TouchPhase::BEGAN, RightFinger);
        takeOff = TakeOff::PRESSED;
    } else if (takeOff == TakeOff::PRESSED) {
        Input::InjectTouch(0, TouchPhase::ENDED, LeftFinger);
        Input::InjectTouch(1, TouchPhase::ENDED, RightFinger);
        takeOff = TakeOff::DONE;
    }
}

void JumpDriver::FlightStep(GameObject& body, State state, float now) {
    const float height = body.GetComponent<ValuesMeter>()->DistanceToGround();
    // The height moves only in physics steps, which a frame may have none of: the sinking speed
    // is taken over the game time since the height last moved.
    if (height != lastHeight) {
        if (now > lastHeightAt) sinking = (lastHeight - height) / static_cast<float>(now - lastHeightAt);
        lastHeight = height;
        lastHeightAt = now;
    }
    if (static_cast<int>(state) >= static_cast<int>(State::STATE_INAIR)) airTime += Time::DeltaTime();
    const bool landingDue = script.landingDue({state, height, sinking, airTime});
    if (script.steeredAngle && state == State::STATE_FLYING && !steering && landingTapsDone == 0 && !landingDue) {
        finger = SteeringStart;
        Input::InjectTouch(0, TouchPhase::BEGAN, finger);
        steering = true;
    } else if (steering && !landingDue) {
        // A finger slid down lowers the skis' angle; the step per frame stays small.
        const float error =
            body.GetComponent<BodyController>()->GetFlyingAngle(AngleType::OUTPUT) - *script.steeredAngle;
        finger.y += SteeringStep(error) * SwipeDown;
        Input::InjectTouch(0, TouchPhase::MOVED, finger);
    } else if (steering) {
        Input::InjectTouch(0, TouchPhase::ENDED, finger);
        steering = false;
    } else if (landingTapsDone < script.landingTaps && landingDue && TapDue(state, landingTapsDone) &&
               (lastLandingTap < 0 || now - lastLandingTap > LandingTapGap)) {
        Tap(TapPoint);
        ++landingTapsDone;
        lastLandingTap = now;
    }
}

void JumpDriver::LandedStep(State state, float now) {
    if (state != State::STATE_LANDED) return;
    if (!landedAt) landedAt = now;
    if (landedTapsDone < script.landedTaps && now - *landedAt >= LandedTapGap * (landedTapsDone + 1)) {
        Tap(TapPoint);
        ++landedTapsDone;
    }
}
