/*
 * Writes the overall level into the label, but only under the parent of the expected name; a label
 * anywhere else keeps its text.
 */
#include "profile/screen/switch_text_level.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/player/player_properties.h"

#include <string>

void SwitchTextLevel::SetTextFunction() {
    Transform* parent = GetTransform().Parent();
    Text* label = GetComponent<Text>();
    if (!parent || !label || parent->Owner().Name() != OverallParent) return;
    label->SetText(std::to_string(PlayerProperties::GetPlayerLevel(Level::OVERALL)) + "/12");
}

void SwitchTextLevel::SwitchTextFunction() {
    // The search goes by name, so the button may sit on another object that shares it.
    GameObject* named = GameObject::Find(GetGameObject().Name());
    if (Button* button = named ? named->GetComponent<Button>() : nullptr) button->SetInteractable(true);
}
