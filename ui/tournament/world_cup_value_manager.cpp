/*
 * Caches the count label at start, then writes the stored count and the theme's text colour into
 * it on each refresh.
 */
#include "ui/tournament/world_cup_value_manager.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

void WorldCupValueManager::Start() {
    GameObject* parent = GetGameObject().Parent();
    GameObject* label = parent ? parent->FindChild("WCPlayers") : nullptr;
    playerCount = label ? label->GetComponent<Text>() : nullptr;
    RefreshText();
}

void WorldCupValueManager::RefreshText() {
    // Stays null until Start finds the label, so an early refresh writes nothing.
    if (!playerCount) return;
    playerCount->SetText("<sprite=3><space=5>" + std::to_string(Store::Current().GetInt(CountKey)));
    playerCount->SetColor(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
}
