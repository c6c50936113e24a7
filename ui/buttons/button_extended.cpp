/*
 * Turns a held pointer into repeated calls of one action. OnDown runs it once and schedules the
 * repetition, Update then repeats it while clicked is set, and OnUp cancels everything.
 */
#include "ui/buttons/button_extended.h"

#include <utility>

// Replaces the earlier action; there is only one.
void ButtonExtended::AddListener(std::function<void(int)> _onClick, bool _stepping) {
    onClick = std::move(_onClick);
    stepping = _stepping;
}

void ButtonExtended::Update() {
    if (clicked && onClick) onClick(stepMult);
}

void ButtonExtended::OnPointerDown(PointerEventData&) {
    if (StartsOnDown()) OnDown();
}

void ButtonExtended::OnPointerUp(PointerEventData&) {
    if (StartsOnDown()) OnUp();
}

void ButtonExtended::OnPointerEnter(PointerEventData&) {
    if (StartsOnEnter()) OnDown();
}

void ButtonExtended::OnPointerExit(PointerEventData&) {
    if (StartsOnEnter()) OnUp();
}

void ButtonExtended::OnDown() {
    if (pressed) return;
    pressed = true;
    if (onClick) onClick(stepMult);
    stepMult = 1;
    if (clicked) return;
    Invoke("StartRepeating", step_trigger_time, [this] {
        OnRepeatStart();
        clicked = true;
    });
    // With a trigger time of 0.5 s the multiplier becomes 2 at 2.5 s, 3 at 4.5 s and 10 at 18.5 s.
    Invoke("StepUp", step_trigger_time + StepPeriod, [this] { StepUp(); });
}

void ButtonExtended::OnUp() {
    pressed = false;
    // Keeps a short tap from starting the repetition after release.
    CancelInvoke();
    clicked = false;
    stepMult = 1;
}

void ButtonExtended::StepUp() {
    if (!stepping || stepMult >= maximumStep) return;
    ++stepMult;
    Invoke("StepUp", StepPeriod, [this] { StepUp(); });
}
