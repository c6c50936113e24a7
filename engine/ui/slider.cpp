/*
 * Turns pointer positions into a value within the range and shows that value through the anchors
 * of the fill and handle rectangles. A press or drag runs from FromPointer through
 * SetNormalizedValue to SetValue, which clamps, redraws and notifies. The range fields are public,
 * so a change to them shows at the next call that reaches UpdateVisuals.
 */
#include "engine/ui/slider.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <cmath>

float Slider::Clamp(float v) const {
    // The bounds are put in order because std::clamp needs the lower one first; a range from 10
    // down to 0 is therefore accepted.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue) {
    const float clamped = Clamp(newValue);
    if (clamped == value) {
        UpdateVisuals();
        return;
    }
    value = clamped;
    // The value is stored and shown before listeners run, so they read the new one, and setting it
    // again from a listener ends at the equality test.
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(newValue);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A reversed one works: 7.5 between 10 and 0 gives 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

void Slider::Start() {
    Selectable::Start();
    UpdateVisuals();
}

void Slider::FromPointer(glm::vec2 screen) {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const auto local = ScreenToLocal(GetGameObject(), screen);
    if (!local) return;
    const UiRect r = rect->Rect();
    const int axis = direction == SliderDirection::LEFT_TO_RIGHT ? 0 : 1;
    if (r.size[axis] <= 0) return;
    // With a left edge at -50 and a width of 200, a local x of 30 gives 0.4. Dragging past an edge
    // holds the end value.
    SetNormalizedValue(std::clamp(((*local)[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) FromPointer(data.position);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = direction == SliderDirection::LEFT_TO_RIGHT ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 max{1};
        max[axis] = n;
        fill->SetAnchors(glm::vec2(0), max);
        fill->SetSizeDelta(glm::vec2(0));
        fill->SetAnchoredPosition(glm::vec2(0));
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 min{0}, max{1};
        // Both anchors meet at the value along the axis, so the handle keeps its own size there,
        // while across it the anchors do the stretching.
        min[axis] = max[axis] = n;
        const glm::vec2 size = handle->SizeDelta();
        handle->SetAnchors(min, max);
        glm::vec2 kept = size;
        kept[1 - axis] = 0;
        handle->SetSizeDelta(kept);
        handle->SetAnchoredPosition(glm::vec2(0));
    }
}
