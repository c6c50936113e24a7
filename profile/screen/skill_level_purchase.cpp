/*
 * Settles a level purchase in one call: it reads the owned level, its price and the coins, and
 * either runs the failure actions with nothing written or writes the new state, refreshes the
 * screen and runs the success actions.
 */
#include "profile/screen/skill_level_purchase.h"

#include "engine/core/game_object.h"
#include "foundation/player/item_shop.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "profile/outfit/color_picker_manager.h"
#include "profile/screen/switch_text_level.h"

namespace {

void Run(const SkillLevelPurchase::ActionList& actions) {
    // Calling an empty std::function would throw, so empty entries are skipped.
    for (const auto& action : actions)
        if (action) action();
}

}  // namespace

void SkillLevelPurchase::AddPlayerLevel(Level kind, const ActionList& success, const ActionList& failure) {
    const int owned = PlayerProperties::GetPlayerLevel(kind);
    const int price = ItemShop::GetPrize(kind, owned);
    const int coins = PlayerProperties::GetCoinsQuantity();
    // A negative price means there is nothing to buy. Coins equal to the price suffice and leave a
    // balance of 0.
    if (price < 0 || coins < price || GlobalVariables::AreWalletOperationsRefused()) {
        Run(failure);
        return;
    }
    PlayerProperties::SetCoins(coins - price);
    PlayerProperties::SetPlayerLevelPrefs(kind, owned + 1);
    PlayerProperties::SaveLastTransaction(price, false);
    // Writing an owned level refreshes every label of the overall level and every palette's locks.
    for (SwitchTextLevel* label : GameObject::FindObjectsOfType<SwitchTextLevel>()) label->SetTextFunction();
    for (ColorPickerManager* palette : GameObject::FindObjectsOfType<ColorPickerManager>()) palette->UpdateTable();
    // Runs last, so the actions find the new coins and level already stored.
    Run(success);
}
