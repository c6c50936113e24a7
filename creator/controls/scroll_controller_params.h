// ScrollControllerParams: one on each scrolling list of property cells, so that a held button and
// the list's scrolling do not fight: the controller stops the list while a button repeats, and a
// list that starts moving under a pressed button cancels the live view's pending rebuild and asks
// the controls once per touch to revert.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

#include <glm/vec2.hpp>

class CreatorCellsController;
class ScrollRect;

class ScrollControllerParams : public Component, public BeginDragHandler {
public:
    // Movements below this are the list settling, not a scroll.
    static constexpr float MovedBy = 0.0001f;

    Ref<ScrollRect> SR;
    Ref<CreatorCellsController> HCM;
    float lastPos = 1;
    bool RevertedValuesThisTime = false;
    bool touchingButton = false;

    void Start() override;
    void RevertValues(glm::vec2 value, bool force);
    void SetTouchingButton(bool value);
    void StopScroll();
    void StartScroll();
    void OnBeginDrag(PointerEventData& data) override;
};
