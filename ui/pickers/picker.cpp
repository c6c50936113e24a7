/*
 * Answers whether the scene's pickers are all on, and logs clicks.
 */
#include "ui/pickers/picker.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"

bool Picker::AreAllSelected() {
    // Picker::Start makes a picker a FUNCTION one, so only a picker not started yet, or retyped
    // later, can give false. A scene with no pickers gives true.
    for (Picker* picker : GameObject::FindObjectsOfType<Picker>())
        if (picker->type != PickType::FUNCTION && !picker->checkd) return false;
    return true;
}

void clickUI::OnPointerClick(PointerEventData&) {
    Log::Info("CLICKED: " + GetGameObject().Name() + " ROOT: " + GetGameObject().Root().Name());
    if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::SeasonConfigurationScene) return;
    if (Picker* picker = GetComponent<Picker>()) picker->Check();
}
