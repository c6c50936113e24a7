/*
 * Sends a reward's redemption to the installed hook, or shows the offline message when no hook is
 * set or the game plays offline. Installing and clearing the hook decides the path; the offline
 * flag is read afresh at each call and wins over an installed hook.
 */
#include "profile/wallet/wallet_service.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/settings/global_variables.h"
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
    // The delay needs an Extensions object in the scene; without one the message comes at once
    // rather than not at all.
    if (ext)
        ext->ActionDelayed(show, WalletService::OfflineDelay);
    else
        show();
}

}  // namespace

void WalletService::RedeemReward(int localNumber, std::string dbid, ActionList onRedeemed) {
    // Nothing is redeemed while the game plays offline, whatever the services installed.
    if (redeemReward && !GlobalVariables::IsOffline())
        return redeemReward(localNumber, std::move(dbid), std::move(onRedeemed));
    // `dbid` is still whole here, since it is moved from only in the branch that returns.
    Log::Info("REWARD REDEMPTION REFUSED OFFLINE: " + dbid);
    RefuseOffline();
}

// Until a new hook is installed, each later redemption takes the refusing path.
void WalletService::Reset() { redeemReward = nullptr; }
