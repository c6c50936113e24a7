/*
 * Turns a tap on a palette button into a colour for the part being edited. A fixed colour goes
 * straight to the palette, while the chromatic button goes through the picker window and its
 * callback; both paths end in ColorPickerManager::SetCurrentColor. The palette is looked up again
 * at each step, so a tap without one changes nothing.
 */
#include "profile/outfit/color_picker_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "presentation/sound/jukebox.h"
#include "profile/outfit/color_picker_manager.h"
#include "ui/windows/color_picker_helper.h"

void ColorPickerButton::Awake() {
    GameObject& self = GetGameObject();
    is_chromatic = self.Name() == ChromaticName;
    if (!is_chromatic)
        if (auto* image = self.GetComponent<UiImage>()) image->SetColor(picker_color);
    palette = Ref<GameObject>(GameObject::Find(ColorPickerManager::ObjectName, true));
    if (auto* button = self.GetComponent<Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
        // Holds a Ref instead of a bare pointer, so a click that comes after the button is gone
        // finds null and does nothing.
        button->onClick.AddListener([me = Ref<ColorPickerButton>(this)] {
            if (ColorPickerButton* b = me.Get()) b->CallOnClick();
        });
    }
}

void ColorPickerButton::CallOnClick() {
    if (!is_chromatic) return SetColorCall();
    ColorPickerManager* picker = ColorPickerManager::Find();
    if (!picker) return;
    ColorPickerHelper::OpenPicker(picker->GetCurrentColor(), [](glm::vec4 chosen) {
        // The window closes after the palette may have gone with its screen.
        if (ColorPickerManager* open = ColorPickerManager::Find()) open->SetCurrentColor(chosen);
    });
}

void ColorPickerButton::SetColorCall(glm::vec4 colour) {
    if (ColorPickerManager* picker = ColorPickerManager::Find()) picker->SetCurrentColor(colour);
}
