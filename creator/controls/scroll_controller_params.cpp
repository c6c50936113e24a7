/*
 * Reacts to the list moving by taking back what a pressed button did and cancelling the live
 * view's pending change call. Start fills SR and HCM and subscribes to the scroll event, so it
 * must run before the other methods have any effect. Scroll events pass through a movement
 * threshold, while the start of a drag skips it.
 */
#include "creator/controls/scroll_controller_params.h"

#include "creator/controls/creator_cell_hooks.h"
#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"

#include <cmath>

void ScrollControllerParams::Start() {
    HCM = CreatorFace<CreatorCellsController>();
    SR = GetComponent<ScrollRect>();
    if (ScrollRect* scroll = SR.Get())
        scroll->onValueChanged.AddListener([self = Ref<ScrollControllerParams>(this)](glm::vec2 position) {
            if (ScrollControllerParams* list = self.Get()) list->RevertValues(position, false);
        });
}

void ScrollControllerParams::RevertValues(glm::vec2 value, bool force) {
    if (std::fabs(value.y - lastPos) > MovedBy || force) {
        // One revert per touch: the flag stays set until SetTouchingButton(false) clears it.
        if (touchingButton && !RevertedValuesThisTime && HCM) {
            HCM->RevertPropertiesValues();
            RevertedValuesThisTime = true;
        }
        if (CreatorCellsLiveView* live = HCM ? HCM->GetComponent<CreatorCellsLiveView>() : nullptr)
            live->CancelCallChangeMade();
    }
    // Stored on every call, so the threshold measures the step since the last one; a drag start
    // stores 0.
    lastPos = value.y;
}

void ScrollControllerParams::SetTouchingButton(bool value) {
    touchingButton = value;
    if (!value) RevertedValuesThisTime = false;
}

void ScrollControllerParams::StopScroll() {
    if (ScrollRect* scroll = SR.Get()) {
        scroll->StopMovement();
        scroll->SetEnabled(false);
    }
}

void ScrollControllerParams::StartScroll() {
    if (ScrollRect* scroll = SR.Get()) scroll->SetEnabled(true);
}

void ScrollControllerParams::OnBeginDrag(PointerEventData&) { RevertValues(glm::vec2(0), true); }
