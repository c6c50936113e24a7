// ButtonControl: a button with pressed and released animations ("ClickOn", "ClickOff") on its
// animation player; the first press arms it for good, after which the pointer entering and leaving
// replays the two states.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

class ButtonControl : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler {
public:
    bool clicked = false;
    bool isActive = true;

    void Start() override;
    void SetButtonActive(bool active) { isActive = active; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

private:
    void Play(const char* state);
};
