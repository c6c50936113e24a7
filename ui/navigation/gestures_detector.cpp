/*
 * Reads a press and its release as a horizontal swipe and passes the direction to onSwipe. Start
 * fits the field to the active scene and decides whether the hint shows, by a flag kept in the
 * store for each scene that teaches the gesture. OnPointerDown and OnPointerUp fill the positions
 * and times that both Recognize and IsClick work from, and Awake sets the shortest distance they
 * need beforehand.
 */
#include "ui/navigation/gestures_detector.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"

#include <cmath>

namespace {

using S = ScenesNumeration;

// These keys are saved on the device; renaming one makes its hint appear again for players who
// have already dismissed it.
constexpr const char* StatsFlag = "StatsSceneSwiperHintShownX2";
constexpr const char* CreatorFlag = "CreatorAllViewSwiperHintShownX2";
constexpr const char* ResultsFlag = "ResultsSceneSwiperHintShownX2";

// Gives 0 when the canvas, the scroll view or its rectangle is missing, and SetSize then receives
// that 0 as the height.
float ResultsListHeight() {
    GameObject* list = GameObject::Find("CanvasRes");
    list = list ? list->FindChild("Holder/Scroll View") : nullptr;
    auto* rect = list ? list->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->Size().y : 0;
}

void SetHintText(GameObject& field, const char* text) {
    if (GameObject* label = field.FindChild("Anim/Text"))
        if (Text* t = label->GetComponent<Text>()) t->SetText(text);
}

}  // namespace

// An eighth of the screen width: at 1080 px a swipe has to be longer than 135 px.
void GesturesDetector::Awake() { mMinSwipeDist = static_cast<float>(Screen::Width() / 8); }

void GesturesDetector::Start() {
    switch (GlobalVariables::GetActiveSceneBuildIndex()) {
    case S::HomeScene: TurnField(false); return;
    // The statistics screen lays its field over its sections in either orientation.
    case S::StatsScene:
        TurnField(true);
        ShowHintUnlessShown(StatsFlag);
        return;
    case S::CreatorAllView:
        // The online hills browser lays its field over its rows.
        ShowHintUnlessShown(CreatorFlag);
        return;
    case S::ResultsScene:
        SetSize({1040, ResultsListHeight()}, {0, -350});
        TurnField(true);
        ShowHintUnlessShown(ResultsFlag);
        return;
    case S::PlayScene:
        SetSize({1040, ResultsListHeight()}, {0, -350});
        // The play scene has no flag of its own, so this silences the hint and stores nothing.
        TurnOffInstructions();
        return;
    default: return;
    }
}

// Showing the hint does not set the flag; TurnOffInstructions does. Until that has run in the
// scene, the hint returns on each visit.
void GesturesDetector::ShowHintUnlessShown(const char* flag) {
    if (Store::Current().GetInt(flag) == 1) {
        TurnOffInstructions();
        return;
    }
    if (auto* animator = GetGameObject().GetComponentInChildren<UiAnimator>(true)) animator->Play(HintState);
    SetHintText(GetGameObject(), HintText);
}

void GesturesDetector::TurnOffInstructions() {
    if (auto* animator = GetGameObject().GetComponentInChildren<UiAnimator>(true)) animator->SetEnabled(false);
    const int scene = GlobalVariables::GetActiveSceneBuildIndex();
    const char* flag = scene == S::StatsScene       ? StatsFlag
                       : scene == S::CreatorAllView ? CreatorFlag
                       : scene == S::ResultsScene   ? ResultsFlag
                                                    : nullptr;
    if (flag) Store::Current().SetInt(flag, 1);
    SetHintText(GetGameObject(), "");
}

// Hides the field by a scale of 0 and leaves its object active.
void GesturesDetector::TurnField(bool isOn) { GetTransform().SetLocalScale(glm::vec3(isOn ? 1.0f : 0.0f)); }

void GesturesDetector::SetSize(glm::vec2 size, glm::vec2 position) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

void GesturesDetector::SetSizePass(float height, float offset) { SetSize({1040, height}, {0, offset}); }

void GesturesDetector::OnPointerDown(PointerEventData& data) {
    mStartPosition = data.position;
    mSwipeStartTime = Time::UnscaledTime();
}

void GesturesDetector::OnPointerUp(PointerEventData& data) {
    endPosition = data.position;
    mSwipeEndTime = Time::UnscaledTime();
    const Swipe swipe = Recognize(mStartPosition, endPosition, mSwipeEndTime - mSwipeStartTime, mMinSwipeDist);
    // A right swipe arrives as false; a press that is no swipe does not call the hook at all.
    if (swipe != Swipe::NONE && onSwipe) onSwipe(swipe == Swipe::LEFT);
}

// Meaningful after the release: between press and release the end values still belong to the press
// before. A move of 10 by 14 px in 0.1 s is a tap, one of 10 by 16 px is not.
bool GesturesDetector::IsClick() const {
    const glm::vec2 moved = glm::abs(endPosition - mStartPosition);
    return mSwipeEndTime - mSwipeStartTime <= tapSeconds && moved.x < 15 && moved.y < 15;
}

GesturesDetector::Swipe GesturesDetector::Recognize(glm::vec2 from, glm::vec2 to, double seconds, float minDistance) {
    const glm::vec2 move = to - from;
    const float d = glm::length(move);
    // These tests also guard the divisions, by the time here and by the length below, as long as
    // minDistance is not negative. With a minimum of 135 px, 200 px in 0.3 s is about 667 px/s and
    // passes, while the same 200 px in 0.5 s is 400 px/s and does not.
    if (seconds <= 0 || d <= minDistance || d / seconds <= mMinVelocity) return Swipe::NONE;
    // The angle to the x axis runs from 0 to 180 degrees, with up and down alike. A move of (-200,
    // 50) gives about 166, within 30 of 180, so it is LEFT; (200, 150) gives about 37 and is no
    // swipe.
    const float angle = glm::degrees(std::acos(glm::dot(move / d, mXAxis)));
    if (angle < mAngleRange) return Swipe::RIGHT;
    if (std::abs(angle - 180.0f) < mAngleRange) return Swipe::LEFT;
    return Swipe::NONE;
}
