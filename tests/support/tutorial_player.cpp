#include "tests/support/tutorial_player.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "ui/tutorial/tip_controller_flight.h"
#include "ui/tutorial/tutorial_manager.h"

#include <algorithm>

namespace {

const glm::vec2 TapPoint(540, 700);
const glm::vec2 LeftFinger(400, 800);
const glm::vec2 RightFinger(680, 800);
// A learner who is not obeyed tries again after this long.
constexpr double RetryGap = 2;
// The steering finger follows the arrow at a calm pace, and never by more than a small step
// between two looks at the screen, so a long frame does not throw it past the good band.
constexpr float FingerSpeed = 180;  // px/s
constexpr float LongestFingerStep = 6;

void Tap(glm::vec2 at) {
    Input::InjectTouch(0, TouchPhase::BEGAN, at);
    Input::InjectTouch(0, TouchPhase::ENDED, at);
}

bool Visible(const char* path) {
    const GameObject* object = GameObject::Find(path);
    return object && object->transform.LocalScale().x > 0.99f;
}

State JumperState() {
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    auto* states = body ? body->GetComponent<StateManager>() : nullptr;
    return states ? states->GetCurrentState() : State::STATE_GATE;
}

}  // namespace

const std::vector<std::string> TutorialInstructions{
    "TAP TO START",
    "FAST SWIPE UP TO TAKE-OFF (OR TWO FINGERS TAP)",
    "TRANSIT TO FLYING POSITION SMOOTHLY",
    "HOLD FINGER ON SCREEN.\nCONTROL POSITION.\nKEEP IT STABLE",
    "TAP OR DOUBLE TAP TO LAND",
    TutorialManager::SummaryText,
};

void TutorialPlayer::Step(const std::function<void(const std::string&)>& onCard) {
    TutorialManager* tutorial = TutorialManager::Find();
    if (!tutorial) return;
    now = Time::UnscaledTime();
    minTimeScale = std::min(minTimeScale, Time::TimeScale());
    const std::string card = Visible("TutorialManagerHolder/Objects") ? tutorial->DescText() : "";
    if (!card.empty() && (cards.empty() || cards.back() != card)) {
        cards.push_back(card);
        shownAt = now;
        lastAnswer = -1;
        if (onCard) onCard(card);
    }
    Answer(cards.empty() ? "" : cards.back(), card.empty());
}

bool TutorialPlayer::AnswerDue(double delay) {
    if (now - shownAt < delay || (lastAnswer >= 0 && now - lastAnswer < RetryGap)) return false;
    lastAnswer = now;
    return true;
}

void TutorialPlayer::Answer(const std::string& card, bool hidden) {
    if (fingersDown) {
        Input::InjectTouch(0, TouchPhase::ENDED, LeftFinger);
        Input::InjectTouch(1, TouchPhase::ENDED, RightFinger);
        fingersDown = false;
    }
    if (!hidden && card == "TAP TO START" && AnswerDue(1)) Tap(TapPoint);
    if (!hidden && card.starts_with("FAST SWIPE UP") && AnswerDue(0.5)) {
        takeOffTimeScale = Time::TimeScale();
        Input::InjectTouch(0, TouchPhase::BEGAN, LeftFinger);
        Input::InjectTouch(1, TouchPhase::BEGAN, RightFinger);
        fingersDown = true;
    }
    const bool steer = card == "TRANSIT TO FLYING POSITION SMOOTHLY" || card.starts_with("HOLD FINGER");
    if (steer && now - shownAt > 0.2) Steer();
    if (!hidden && card == "TAP OR DOUBLE TAP TO LAND" && AnswerDue(0.3)) {
        Lift();
        Tap(TapPoint);
    }
    // The jump over, a tap hands the turn on; on the closing panel a tap leads home.
    if (JumperState() == State::STATE_ENDED && !endedAt) endedAt = now;
    if (endedAt && !endedTapped && now - *endedAt >= 1) {
        Tap(TapPoint);
        endedTapped = true;
    }
    if (card.starts_with("GOOD LUCK!") && AnswerDue(1.5)) Tap(TapPoint);
}

// The arrow points up while the skis are too low and turns over while they are too high; the
// finger follows it until the tick shows.
void TutorialPlayer::Steer() {
    GameObject* tips = GameObject::Find("TutorialManagerHolder/Tips");
    auto* tip = tips ? tips->GetComponent<TipControllerFlight>() : nullptr;
    if (!steering) {
        Input::InjectTouch(0, TouchPhase::BEGAN, finger);
        steering = true;
        return;
    }
    if (tip && tip->CurrentSprite() == 1) {
        const bool turnedOver = tips->transform.Children()[0]->LocalEulerAngles().z > 90;
        const float step = std::min(FingerSpeed * Time::UnscaledDeltaTime(), LongestFingerStep);
        finger.y += turnedOver ? -step : step;
    }
    Input::InjectTouch(0, TouchPhase::MOVED, finger);
}

void TutorialPlayer::Lift() {
    if (!steering) return;
    Input::InjectTouch(0, TouchPhase::ENDED, finger);
    steering = false;
}
