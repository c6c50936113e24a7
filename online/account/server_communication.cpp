// ServerCommunication's replies: a wallet reply is read whole, then its wallet, registration and
// account secret are written. The server's verdict decides what the request reports: a refusal
// still rewrites the mirror, so that it shows what the server holds, but reports ERROR, and so
// does a reply that cannot be read.
#include "online/account/server_communication.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "online/account/wallet_mirror.h"
#include "online/account/wallet_reply.h"
#include "profile/statistics/player_panel_manager.h"
#include "ui/dialogs/dialog_manager.h"

#include <optional>

ServerResponseCode ServerCommunication::HandleRequestResult(std::string_view reply) {
    const bool strict = GlobalVariables::GetServerConfig().strictMode;
    const std::optional<WalletReply> read = ReadWalletReply(reply, strict);
    if (!read) return ServerResponseCode::ERROR;
    if (read->wallet && !WalletMirror::Write(*read->wallet)) Log::Info("ACCOUNT: an older wallet passed over");
    if (read->registered) SetUserRegistered(*read->registered);
    if (read->accountSecret) SaveAccountSecret(*read->accountSecret);
    if (read->result && *read->result != 1) {
        Log::Warning("ACCOUNT: the server refused the operation");
        return ServerResponseCode::ERROR;
    }
    return ServerResponseCode::OK;
}

void ServerCommunication::SetUserRegistered(bool value) {
    isRegisteredUser = value;
    if (value) Store::Current().SetInt("IsRegisteredUser", 1);
}

void ServerCommunication::RecieveCoins(int quantity, std::string_view) {
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) return;
    // Only the buttons this call turned off are turned on again.
    std::vector<Button*> paused;
    for (Button* button : GameObject::FindObjectsOfType<Button>()) {
        if (!button->Interactable()) continue;
        button->SetInteractable(false);
        paused.push_back(button);
    }
    const auto refreshPanel = [] {
        if (PlayerPanelManager* panel = PlayerPanelManager::Find()) panel->RefreshPanel();
    };
    dialogs->ShowDialog(DialogType::INFORMATION, IntToText(quantity) + " COINS ADDED!", {refreshPanel}, true, 0);
    for (Button* button : paused) button->SetInteractable(true);
}
