/*
 * Sends real and simulated clicks through one interactable check.
 */
#include "engine/ui/button.h"

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::SimulateClick() {
    PointerEventData data;
    OnPointerClick(data);
}
