// ColorPicker: chooses a colour with a saturation-value field (its child "SaturationValue") and a hue
// bar ("Hue"), each with a "Handle"; pressing or dragging in either reports the colour at once. The
// field's picture follows the hue. The creator's colour targets and the outfit colours use it.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

#include <glm/glm.hpp>

// Hue 0..1, saturation 0..1, value 0..1.
glm::vec3 RgbToHsv(glm::vec3 rgb);
glm::vec3 HsvToRgb(glm::vec3 hsv);
// The hue wraps round; saturation and value are taken as they come, so a jitter that carries them
// past 0..1 carries the colour with them.
glm::vec3 HsvToRgbUnclamped(glm::vec3 hsv);

class ColorPicker : public Component, public PointerDownHandler, public DragHandler {
public:
    UiEvent<glm::vec4> onColorChanged;

    glm::vec4 Color() const;
    // Moves the handles to a colour; raises the event only when it changed.
    void SetColor(glm::vec4 color);
    void SetColorWithoutNotify(glm::vec4 color);
    glm::vec3 Hsv() const { return hsv; }

    void Start() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    enum class Part { NONE, FIELD, HUE };
    void Pick(glm::vec2 screen, bool starting);
    void Refresh(bool hueChanged);

    glm::vec3 hsv{0, 0, 1};
    float alpha = 1;
    Part dragging = Part::NONE;
    float paintedHue = -1;
};
