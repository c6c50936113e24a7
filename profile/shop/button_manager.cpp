/*
 * Turns a click on a shop button into a purchase in stages. The click checks the coins and opens a
 * question; its yes runs a confirmed step that checks the coins again and hands the wallet a
 * success list and a failure list. Delivery sits in the success list, so it must not be moved
 * ahead of the payment. Nothing is kept in the component between the stages: the quantities,
 * prices and texts travel inside the callbacks.
 */
#include "profile/shop/button_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/wallet_hooks.h"
#include "presentation/sound/jukebox.h"
#include "presentation/sound/sfx_sounds.h"
#include "profile/shop/pack_counters.h"
#include "profile/shop/purchase_texts.h"
#include "profile/shop/shop_items.h"
#include "profile/statistics/player_panel_manager.h"
#include "profile/wallet/coin_manager.h"
#include "ui/dialogs/dialog_manager.h"

#include <functional>
#include <string_view>
#include <utility>

namespace {

// The wallet component of the current scene's "_Manager", looked up at each check, since it
// belongs to the scene.
bool CanBeginTransaction(int cost) {
    // A scene without a wallet component counts as unable to pay, so the purchase stops there.
    CoinManager* coins = CoinManager::Find();
    return coins && coins->CanBeginTransaction(cost, false);
}

void CloseDialogs() {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->KillAllDialogs(0);
}

// The wallet's reply has rewritten the mirror by the time a success list runs; the shop's own coin
// label is not among the screens the mirror refreshes.
void ShowBalance() {
    if (CoinManager* coins = CoinManager::Find()) coins->UpdateTextValue();
}

void PlayCoinsTaken() {
    GameObject* sounds = GameObject::Find("UISounds");
    if (SFXSounds* sfx = sounds ? sounds->GetComponent<SFXSounds>() : nullptr) sfx->PlayCoinsTake();
}

WalletHooks::ActionList PaymentFailed() {
    // The dialog manager is looked up when the payment fails, not when the list is built, as the
    // scene may have changed by then.
    return {[] {
        if (DialogManager* dialogs = DialogManager::Find()) {
            dialogs->KillAllDialogs(0);
            dialogs->ShowSimpleDialog(PurchaseTexts::PaymentFailed, true, true);
        }
    }};
}

// The purchase a card of that name sells; empty for any other name.
std::function<void()> PurchaseOf(std::string_view card) {
    // The item is captured by copy, since the loop variable is gone by the time the button is
    // clicked.
    for (const ShopItem& item : ShopItems::AttemptPacks)
        if (card == item.card) return [item] { ButtonManager::BuyJumps(item.quantity, item.price); };
    for (const ShopItem& item : ShopItems::TrophyCodes)
        if (card == item.card) return [item] { ButtonManager::BuyCTC(item.multi, item.quantity, item.price); };
    // An empty function tests false, which makes Start leave the button unbound.
    return {};
}

}  // namespace

void ButtonManager::Start() {
    auto* button = GetGameObject().GetComponent<Button>();
    if (!button) return;
    // Hill buttons come first, by their own name. True ends the matching even when the hill button
    // was given no purchase, so the parent's name is not tried.
    if (BindHillButton(*button)) return;
    Transform* parent = GetGameObject().transform.Parent();
    std::function<void()> purchase = parent ? PurchaseOf(parent->Owner().Name()) : nullptr;
    if (!purchase) return;
    button->onClick.AddListener([purchase = std::move(purchase)] {
        // The click sound follows even when the purchase stops at the coin check.
        purchase();
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    });
}

void ButtonManager::BuyJumps(int quantity, int cost) {
    if (!CanBeginTransaction(cost)) return;
    ShowDialogPass(DialogType::CONFIRMATION, PurchaseTexts::AttemptsQuestion(quantity, cost), quantity,
                   PurchaseType::RECORD_ATTEMPTS, cost);
}

void ButtonManager::ShowDialogPass(DialogType dialogType, const std::string& title, int quantity, PurchaseType purchase,
                                   int cost, std::vector<int> numbers, std::vector<std::string> texts) {
    // The callback owns its values because it runs long after this call has returned. BuyJumps
    // leaves both lists empty, while the hill purchases put their ids there.
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowDialog(
            dialogType, title,
            {[dialogType, quantity, purchase, cost, numbers = std::move(numbers), texts = std::move(texts)] {
                FunctionMass(dialogType, quantity, purchase, cost, numbers, texts);
            }});
}

void ButtonManager::FunctionMass(DialogType dialogType, int quantity, PurchaseType purchase, int cost,
                                 const std::vector<int>& numbers, const std::vector<std::string>& texts) {
    // Other dialog types carry no purchase to run.
    if (dialogType != DialogType::CONFIRMATION) return;
    if (purchase == PurchaseType::HILL_UPLOAD || purchase == PurchaseType::HILL_DOWNLOAD) {
        // The balance may have changed while the question was open, so the earlier check is not
        // enough.
        if (!CanBeginTransaction(cost)) return;
        // The list is built in the order balance, hill request, sound; the request sits here so
        // that it waits for the payment.
        WalletHooks::ActionList success = {ShowBalance};
        if (purchase == PurchaseType::HILL_UPLOAD)
            success.push_back([numbers] { HillUpload(numbers); });
        else
            success.push_back([texts] { HillDownload(texts); });
        success.push_back(PlayCoinsTaken);
        WalletHooks::Current().takeCoins(cost, std::move(success), PaymentFailed());
        return;
    }
    // The remaining purchase types end here without touching the wallet.
    if (purchase != PurchaseType::RECORD_ATTEMPTS) return;
    if (!CanBeginTransaction(cost)) return;
    // The pack is counted before the panel and the balance are refreshed, so both are redrawn
    // after the counter has changed.
    WalletHooks::ActionList success = {
        [quantity] { PackCounters::TrainingAttemptsAfter(quantity); },
        [] {
            if (PlayerPanelManager* panel = PlayerPanelManager::Find()) panel->RefreshPanel();
            ShowBalance();
        },
        CloseDialogs,
        PlayCoinsTaken,
    };
    // The cost is used only for the check above; this call passes on the quantity.
    PlayerProperties::AddTrainingAttempts(quantity, std::move(success), PaymentFailed());
}

void ButtonManager::BuyCTC(bool multi, int upto, int cost) {
    if (!CanBeginTransaction(cost)) return;
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowDialog(DialogType::CONFIRMATION, PurchaseTexts::CodeQuestion(cost),
                            {[multi, upto, cost] { BuyCTCConfirmed(multi, upto, cost); }});
}

void ButtonManager::BuyCTCConfirmed(bool multi, int upto, int cost) {
    if (!CanBeginTransaction(cost)) return;
    // The code is requested from inside the success list, so a failed payment never asks for one.
    // The outcome arrives later in BuyCTCResponse.
    WalletHooks::ActionList success = {
        ShowBalance,
        [multi, upto, cost] { ServiceHooks::Current().requestTrophyCode(cost, multi, upto, BuyCTCResponse); },
        PlayCoinsTaken,
    };
    WalletHooks::Current().takeCoins(cost, std::move(success), PaymentFailed());
}

void ButtonManager::BuyCTCResponse(bool granted) {
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) return;
    // Open dialogs are closed first; the other way round, the result would be closed with them.
    dialogs->KillAllDialogs(0);
    dialogs->ShowDialog(DialogType::CONFIRMATION_SINGLE_BUTTON,
                        granted ? PurchaseTexts::CodeGranted : PurchaseTexts::CodeFailed, {}, true, 0);
}
