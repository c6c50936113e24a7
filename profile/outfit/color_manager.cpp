/*
 * Runs one colour swatch of the outfit screen: it shows the colour held for its type, and a tap
 * opens the shared palette for that type. Awake looks up the palette and wires the button, whose
 * tap ends in CallOnClick.
 */
#include "profile/outfit/color_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "presentation/sound/jukebox.h"
#include "profile/outfit/color_picker_manager.h"
#include "profile/outfit/outfit_colors_access.h"

void ColorManager::Awake() {
    palette = Ref<GameObject>(GameObject::Find(ColorPickerManager::ObjectName, true));
    if (auto* button = GetGameObject().GetComponent<Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
        // Holds a Ref instead of a bare pointer, so a tap after the swatch is gone does nothing.
        button->onClick.AddListener([self = Ref<ColorManager>(this)] {
            if (ColorManager* swatch = self.Get()) swatch->CallOnClick();
        });
    }
}

void ColorManager::RefreshCurrentColors() {
    if (auto* image = GetGameObject().GetComponent<UiImage>()) {
        // The jumper wears every colour opaque.
        image->SetColor(glm::vec4(glm::vec3(OutfitColorsAccess::Get(type).Color()), 1));
    }
}

void ColorManager::CallOnClick() {
    // Looks again in case the palette did not exist yet at Awake or has been replaced since.
    if (!palette) palette = Ref<GameObject>(GameObject::Find(ColorPickerManager::ObjectName, true));
    auto* picker = palette ? palette->GetComponent<ColorPickerManager>() : nullptr;
    if (!picker) return;
    // Set before Show and UpdateTable so that both find this swatch's type.
    picker->current_type = type;
    picker->Show(true);
    if (GameObject* row = GetGameObject().Parent(); row && picker->txt)
        if (auto* title = picker->txt->GetComponent<Text>()) title->SetText(row->Name());
    picker->UpdateTable();
}
