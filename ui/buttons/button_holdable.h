// ButtonHoldable: repeats its button's own click while the button is held: once at the press,
// then, after `wait_duration`, at most once a frame and never twice within `execute_pause` of real
// time. The button itself is made non-interactable so that only this component fires it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

class Button;

class ButtonHoldable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float wait_duration = 0.5f;
    float execute_pause = 0.05f;
    float incerase_step_duration = 2;
    bool clicked = false;
    // Real time of the last execution; far in the past before the first.
    double last_execute_time = -1e9;
    int stepMult = 1;
    UiEvent<> eventAction;

    // Takes the button's click actions as they are now; callers that change them call it again.
    void UpdateListener();

    void Start() override { UpdateListener(); }
    void Update() override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;

private:
    void Execute();
};
