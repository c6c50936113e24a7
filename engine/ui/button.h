// Button: a selectable that raises its click event when a press and release land on it. The click
// event has the two listener tiers of UiEvent. `onClick.Invoke()` runs the listeners whatever the
// button's state (code that clicks on the player's behalf); SimulateClick goes through the button's
// own pointer handling, so a non-interactable button ignores it.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    void SimulateClick();
};
