/*
 * A press fires through Execute straight away, then sets a delayed flag that lets Update call
 * Execute each frame; the time check in Execute limits both. Release cancels the pending calls and
 * clears the flag.
 */
#include "ui/buttons/button_holdable.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"

void ButtonHoldable::UpdateListener() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    eventAction = button->onClick;
    // Not interactable only so that a tap does not also click it; it keeps its normal look.
    button->colors.disabledColor = button->colors.normalColor;
    button->SetInteractable(false);
}

void ButtonHoldable::Update() {
    if (clicked) Execute();
}

void ButtonHoldable::Execute() {
    const double now = Time::RealtimeSinceStartup();
    if (now <= last_execute_time + execute_pause) return;
    last_execute_time = now;
    eventAction.Invoke();
}

void ButtonHoldable::OnPointerDown(PointerEventData&) {
    Execute();
    stepMult = 1;
    if (clicked) return;
    Invoke("StartRepeating", wait_duration, [this] { clicked = true; });
    // With the defaults stepMult turns 2 after 0.5 + 2 = 2.5 seconds of holding, 3 after 4.5, and
    // falls back to 1 on release.
    InvokeRepeating("StepUp", wait_duration + incerase_step_duration, incerase_step_duration, [this] { ++stepMult; });
}

void ButtonHoldable::OnPointerUp(PointerEventData&) {
    CancelInvoke();
    clicked = false;
    stepMult = 1;
}
