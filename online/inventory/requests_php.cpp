/*
 * Turns a reward of the inventory into coins in two steps, a grant by the server and a credit by
 * the wallet. CoinCheck starts CoinCheckIE, which signs and sends the request and passes the reply
 * through ReadGrant. Without a grant the path ends in a dialog; with one, CreditGrant builds an
 * ordered list of follow-up actions and Credit hands it to the wallet along with the coins. The
 * item stays in the inventory until that list runs.
 */
#include "online/inventory/requests_php.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"
#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"
#include "online/requests/script_addresses.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"
#include "profile/inventory/kvr_inventory.h"
#include "profile/wallet/coin_manager.h"
#include "ui/dialogs/dialog_manager.h"

#include <utility>

namespace {

void ShowWrongRequest() {
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowSimpleDialog(RequestsPHP::WrongRequest, true, true);
}

// Prefers the CoinManager when one is found and falls back on the wallet hooks. Only one branch
// runs, so moving onSuccess in both is sound.
void Credit(int coins, WalletHooks::ActionList onSuccess) {
    if (CoinManager* manager = CoinManager::Find())
        return manager->AddCoins(coins, ItemToBuy::COINS_REWARD, std::move(onSuccess), {});
    WalletHooks::Current().addCoins(coins, ItemToBuy::COINS_REWARD, std::move(onSuccess), {});
}

// The credit of a granted reward; what shows it and forgets the item waits for its confirmation.
void CreditGrant(const RequestsPHP::Granted& granted, int localNumber, RequestsPHP::ActionList onRedeemed) {
    // The list runs after this function has returned, so each action holds copies. Its order
    // matters: RemoveII takes the number the item had when it was redeemed, and a new inventory
    // reply numbers the items afresh, so the fetch comes last.
    WalletHooks::ActionList onSuccess;
    onSuccess.push_back([granted] {
        if (ServerCommunication* server = ServerCommunication::Find())
            server->RecieveCoins(granted.coins, granted.description);
    });
    onSuccess.push_back([localNumber] { KVRInventory::RemoveII(localNumber); });
    for (auto& action : onRedeemed) onSuccess.push_back(std::move(action));
    onSuccess.push_back([] {
        if (Synchronization* synchronization = Synchronization::Find()) synchronization->GetInventory();
    });
    Credit(granted.coins, std::move(onSuccess));
}

}  // namespace

RequestsPHP* RequestsPHP::Find() {
    GameObject* object = GameObject::Find(Synchronization::ObjectName);
    return object ? object->GetComponent<RequestsPHP>() : nullptr;
}

void RequestsPHP::CoinCheck(int localNumber, std::string packId) {
    StartCoroutine(CoinCheckIE(localNumber, std::move(packId)));
}

// Only the first record counts: field 0 is the coins, field 1 an optional description.
// "500<TAB>Prize" grants 500 with "Prize" and "500" alone grants 500 with an empty text, while
// "0", "-5" or a word grants nothing.
std::optional<RequestsPHP::Granted> RequestsPHP::ReadGrant(std::string_view reply) {
    const ReplyFields fields = SplitFields(SplitRecords(reply, '\0').front());
    const std::optional<int> coins = ReadInt(fields[0]);
    if (!coins || *coins <= 0) return std::nullopt;
    return Granted{*coins, fields.size() > 1 ? std::string(fields[1]) : std::string()};
}

Routine RequestsPHP::CoinCheckIE(int localNumber, std::string packId, ActionList onRedeemed) {
    const std::string name = ProfileLoaded::SJP_default.MSP.name;
    const std::string score = FloatToText(GlobalVariables::GetPlayerScore());
    // The hash covers name, score and packId in this order, using the same strings as the query.
    const std::string query = RequestParameters()
                                  .Text("name", name)
                                  .Text("score", score)
                                  .Text("packid", packId)
                                  .Text("uid", GlobalVariables::GetUIDR())
                                  .Text("did", GlobalVariables::GetDeviceUID())
                                  .Int("bi", GlobalVariables::GetBuildIndex())
                                  .Text("hash", RequestHash({name, score, packId}))
                                  .Query();
    Log::Info("REDEEMING REWARD " + IntToText(localNumber) + ": " + packId);
    // The callback refers to this frame and moves onRedeemed out of it, so the routine must be
    // awaited here; returning it as it is would end the frame before the reply.
    Routine request =
        SendScriptRequest(CoinsCheckAddress(GlobalVariables::linkBase()) + query, [&](const std::string& reply) {
            const std::optional<Granted> granted = ReadGrant(reply);
            if (!granted) return ShowWrongRequest();
            CreditGrant(*granted, localNumber, std::move(onRedeemed));
        });
    co_await request;
}
