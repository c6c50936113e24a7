/*
 * A click scales the palette to 0, which ColorPickerManager::Shown reads as closed; the sound
 * plays even when no palette is found.
 */
#include "profile/screen/button_manager_v4.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "presentation/sound/jukebox.h"

void ButtonManagerv4::Start() {
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener([this] { ClosePicker(); });
}

void ButtonManagerv4::ClosePicker() {
    if (GameObject* palette = GameObject::Find(PaletteName)) palette->transform.SetLocalScale(glm::vec3(0));
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
}
