/*
 * The click listener and ReEnable both work through the button's interactable flag, so the
 * component keeps no state of its own.
 */
#include "ui/buttons/disable_after_press.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

void DisableAfterPress::Awake() {
    if (Button* button = GetComponent<Button>())
        button->onClick.AddPersistentListener([self = Ref<DisableAfterPress>(this)] {
            // The listener holds a Ref because the button may outlive this component.
            if (DisableAfterPress* component = self.Get()) component->DisableButton();
        });
}

void DisableAfterPress::DisableButton() {
    if (Button* button = GetComponent<Button>()) button->SetInteractable(false);
}

void DisableAfterPress::ReEnable() {
    if (Button* button = GetComponent<Button>()) button->SetInteractable(true);
}
