/*
 * Answers pointer events with a squeeze animation and a click sound. The first press sets clicked,
 * which only Start clears; from then on entering and leaving the button play the two states
 * instead of the press itself. The isActive flag silences the completed click alone, not the
 * press, enter or exit animations.
 */
#include "ui/buttons/button_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_animator.h"
#include "presentation/sound/jukebox.h"

namespace {

// ClickOn runs the scale from 1 to 0.94 in 0.08 s, and ClickOff runs it back in 0.12 s.
UiAnimationState Squeeze(const char* name, float from, float to, float seconds) {
    UiAnimationTrack scale{"", UiAnimatedProperty::SCALE, {{0, glm::vec3(from)}, {seconds, glm::vec3(to)}}};
    return {name, seconds, false, {scale}};
}

}  // namespace

ButtonControl* ButtonControl::Equip(GameObject& button) {
    // Reuses an animator the button already has, so its other states are kept.
    auto* animator = button.GetComponent<UiAnimator>();
    if (!animator) animator = button.AddComponent<UiAnimator>();
    // Real time, so that a paused game's buttons still answer the finger.
    animator->unscaledTime = true;
    animator->AddState(Squeeze("ClickOn", 1, PressedScale, 0.08f));
    animator->AddState(Squeeze("ClickOff", PressedScale, 1, 0.12f));
    return button.AddComponent<ButtonControl>();
}

void ButtonControl::Start() {
    clicked = false;
    // Start switches the button on, so SetButtonActive(false) has to be called after it to last.
    isActive = true;
}

void ButtonControl::Play(const char* state) {
    if (auto* animator = GetComponent<UiAnimator>()) animator->Play(state);
}

void ButtonControl::OnPointerDown(PointerEventData&) {
    Log::Info(GetGameObject().Name() + "Game Object Click in Progress");
    // Later presses stop here; by then OnPointerEnter has played ClickOn.
    if (clicked) return;
    Play("ClickOn");
    clicked = true;
}

void ButtonControl::OnPointerUp(PointerEventData&) { Log::Info(GetGameObject().Name() + "No longer being clicked"); }

void ButtonControl::OnPointerClick(PointerEventData&) {
    Log::Info(GetGameObject().Name() + " Game Object Clicked!");
    if (!isActive) return;
    Play("ClickOff");
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
}

void ButtonControl::OnPointerEnter(PointerEventData&) {
    Log::Info(GetGameObject().Name() + " Game Object OnPointerEnter!");
    if (clicked) Play("ClickOn");
}

void ButtonControl::OnPointerExit(PointerEventData&) {
    Log::Info(GetGameObject().Name() + " Game Object OnPointerExit!");
    if (clicked) Play("ClickOff");
}
