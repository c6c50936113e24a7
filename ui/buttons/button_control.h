// ButtonControl: a button with pressed and released animations ("ClickOn", "ClickOff") on its
// animation player; the first press arms it for good, after which the pointer entering and leaving
// replays the two states. No screen of the game carries one yet; Equip gives a button both.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

class GameObject;

class ButtonControl : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler {
public:
    bool clicked = false;
    bool isActive = true;

    // The button sinks to 94 % while held and springs back when let go.
    static constexpr float PressedScale = 0.94f;
    // Adds the animation player with "ClickOn" and "ClickOff" and the component to a button.
    static ButtonControl* Equip(GameObject& button);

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
