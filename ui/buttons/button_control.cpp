#include "ui/buttons/button_control.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_animator.h"
#include "presentation/sound/jukebox.h"

void ButtonControl::Start() {
    clicked = false;
    isActive = true;
}

void ButtonControl::Play(const char* state) {
    if (auto* animator = GetComponent<UiAnimator>()) animator->Play(state);
}

void ButtonControl::OnPointerDown(PointerEventData&) {
    Log::Info(GetGameObject().Name() + "Game Object Click in Progress");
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
