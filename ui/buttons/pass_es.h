// PassES: sits on a swipe field beside its GesturesDetector and passes what the field catches on to
// what lies beneath it: drags to the results list's scroll view, the mouse wheel to its content,
// and a quick tap to the buttons under the pointer (always to those marked PassClickToMe).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

class ScrollRect;
class Transform;

// Marks a button that a swipe field passes its taps to even over a scroll view.
class PassClickToMe : public Component {};

class PassES : public Component,
               public BeginDragHandler,
               public DragHandler,
               public EndDragHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    ScrollRect* scrollRect = nullptr;
    Transform* Content = nullptr;
    bool canPassToButtons = true;
    bool isOverScroll = false;

    void Start() override;
    void Update() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

private:
    void FindScroll();
};
