// ColorPickerButton: one button of the palette: a fixed colour of a section, or the button that
// opens the free colour-picker window at the part's current colour. It wires its own click when
// created (the button sound, then CallOnClick), after dropping any earlier wiring, so one tap
// sets one colour.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

class GameObject;

class ColorPickerButton : public Component {
public:
    static constexpr const char* ChromaticName = "ColorPickerChromatic";

    void Awake() override;

    void CallOnClick();
    void SetColorCall() { SetColorCall(picker_color); }
    void SetColorCall(glm::vec4 colour);

    glm::vec4 picker_color{1};
    bool is_chromatic = false;
    Ref<GameObject> palette;
};
