/*
 * Compares a price with the player's coins and passes coin refreshes on to the section pickers it
 * finds.
 */
#include "profile/screen/coin_check.h"

#include "engine/core/game_object.h"
#include "foundation/player/player_properties.h"
#include "profile/screen/profile_section_picker.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>

// Only checks and takes no coins; having exactly the price is enough. Without a dialog manager the
// answer is still false.
bool CoinCheck::CanBeginTransaction(int quantity, bool showQuant) {
    if (PlayerProperties::GetCoinsQuantity() >= quantity) return true;
    if (DialogManager* dialogs = DialogManager::Find()) {
        // Clears open dialogs first, so the shop dialog does not join them.
        dialogs->KillAllDialogs(0);
        dialogs->ShowDialog(DialogType::GOTOSHOP,
                            showQuant ? "NOT ENOUGH COINS \n[<sprite=0> " + std::to_string(quantity) + " NEEDED]" : "");
    }
    return false;
}

void CoinCheck::UpdateTextValue() {
    for (ProfileSectionPicker* picker : GameObject::FindObjectsOfType<ProfileSectionPicker>())
        picker->RefreshPlayerData();
}
