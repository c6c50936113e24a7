/*
 * Keeps one cell's image and the controller's colour in step: changes pass through SetColor, whose
 * and_save flag goes on to the controller.
 */
#include "creator/controls/color_picker_temp.h"

#include "creator/controls/creator_cell_hooks.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "ui/windows/color_picker_helper.h"

glm::vec4 ColorPickerTemp::CurrentColor() const { return HCM ? HCM->GetColor(type, my_index) : glm::vec4(0, 0, 0, 1); }

void ColorPickerTemp::SetPicker(ColorPickerType _type, int index) {
    type = _type;
    my_index = index;
    // CurrentColor reads type and my_index, so both are set before this call.
    SetColor(CurrentColor(), false);
}

void ColorPickerTemp::SetColor(glm::vec4 color, bool and_save) {
    if (HCM) HCM->SetColor(type, my_index, color, and_save);
    if (UiImage* image = GetComponent<UiImage>()) image->SetColor(color);
}

void ColorPickerTemp::OpenPicker() {
    // The Ref lets a late pick be dropped once the cell is gone.
    ColorPickerHelper::OpenPicker(CurrentColor(), [self = Ref<ColorPickerTemp>(this)](glm::vec4 picked) {
        if (ColorPickerTemp* cell = self.Get()) cell->SetColor(picked, true);
    });
}

void ColorPickerTemp::RefreshColor() { SetColor(CurrentColor(), true); }
