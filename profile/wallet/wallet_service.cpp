#include "profile/wallet/wallet_service.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/timing/extensions.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>

namespace {

void RefuseOffline() {
    auto* ext = GameObject::FindObjectOfType<Extensions>();
    const auto show = [] {
        if (DialogManager* dialogs = DialogManager::Find())
            dialogs->ShowSimpleDialog(WalletService::OfflineAddCoins, true, true);
    };
    if (ext)
        ext->ActionDelayed(show, WalletService::OfflineDelay);
    else
        show();
}

}  // namespace

void WalletService::AddCoins(int quantity, ItemToBuy item, ActionList onSuccess, ActionList onFail) {
    if (addCoins) return addCoins(quantity, item, std::move(onSuccess), std::move(onFail));
    Log::Info("ADD COINS REFUSED OFFLINE: " + std::to_string(quantity));
    RefuseOffline();
}

void WalletService::RedeemReward(int localNumber, std::string dbid, ActionList onRedeemed) {
    if (redeemReward) return redeemReward(localNumber, std::move(dbid), std::move(onRedeemed));
    Log::Info("REWARD REDEMPTION REFUSED OFFLINE: " + dbid);
    RefuseOffline();
}

void WalletService::GetCoins() {
    if (getCoins) getCoins();
}

void WalletService::Reset() {
    addCoins = nullptr;
    getCoins = nullptr;
    redeemReward = nullptr;
}
