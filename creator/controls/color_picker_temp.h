// ColorPickerTemp: one colour cell of the creator's panels. It shows one colour of the open venue
// (a kind and, for list elements, the element's index) and opens the pop-up colour picker on a
// click; the picked colour is written when the window closes. The creator controller hands itself
// to every colour cell and refreshes them with its panels.
#pragma once

#include "creator/controls/color_picker_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec4.hpp>

class CreatorCellsController;

class ColorPickerTemp : public Component {
public:
    Ref<CreatorCellsController> HCM;
    ColorPickerType type = ColorPickerType::IN_RUN;
    int my_index = 0;

    void CallItStart(CreatorCellsController* _HCM) { HCM = _HCM; }
    void SetPicker(ColorPickerType _type, int index);
    // The cell's click.
    void OpenPicker();
    void RefreshColor();
    void SetColor(glm::vec4 color, bool and_save);

private:
    // Opaque black without a controller, as the controller gives while no venue is open.
    glm::vec4 CurrentColor() const;
};
