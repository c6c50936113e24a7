// Slider: a value between a minimum and a maximum set by pressing or dragging along the control. The
// fill rectangle grows from the start to the value and the handle sits at the value.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

class RectTransform;

enum class SliderDirection { LEFT_TO_RIGHT, BOTTOM_TO_TOP };

class Slider : public Selectable, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LEFT_TO_RIGHT;
    UiEvent<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Start() override;

private:
    float Clamp(float v) const;
    void FromPointer(glm::vec2 screen);
    void UpdateVisuals();

    float value = 0;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
};
