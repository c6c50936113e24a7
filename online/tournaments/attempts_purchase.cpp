// Synchronization's attempt purchase of a custom tournament's competition.
#include "online/tournaments/attempts_purchase.h"

#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/replies/key_lookup.h"
#include "online/requests/address_table.h"
#include "online/requests/request_parameters.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"

#include <optional>
#include <utility>

std::string AttemptsPurchaseQuery(int tid, const std::string& uid, const std::string& payment) {
    RequestParameters query;
    query.Int("tid", tid).Text("uid", uid);
    // Without a payment the parameter is left out altogether rather than sent empty.
    if (!payment.empty()) query.Text("pay", payment);
    return query.Query();
}

bool AttemptsPurchaseAgreed(std::string_view reply) {
    const std::optional<std::string> answer = FindKeyValueInResponse(reply, "RES:", '\0', '\t');
    // The value is compared whole and with its case, so "ok" or "OK1" is no agreement, and neither
    // is a reply without the key.
    return answer && *answer == "OK";
}

void Synchronization::BuyAtt(ActionList cb) { StartCoroutine(BuyAttIE(std::move(cb))); }

// The list is taken by value, so the routine's own frame keeps the actions alive while the request
// is awaited.
Routine Synchronization::BuyAttIE(ActionList cb) {
    // A banned player ends here, before anything is sent, and none of the actions run.
    if (GameDataSymchronized::IsRivalBanned()) co_return;
    const std::string payment =
        GlobalVariables::GetServerConfig().strictMode ? ServerCommunication::LastPaymentId() : "";
    // The tournament id is read before the wait, so a refresh that replaces CT meanwhile does not
    // change what this request buys for.
    const std::string query = AttemptsPurchaseQuery(CT.data.tid, GlobalVariables::GetUIDR(), payment);
    // Lives in the routine's frame, where the reply handler sets it by reference; it stays false
    // when the handler is never called.
    bool agreed = false;
    // Made before it is awaited: GCC 12 destroys a lambda made inside a co_await expression twice.
    Routine request = SendScriptRequest(AddressTable::Links().buyAttURL + query,
                                        [&](const std::string& reply) { agreed = AttemptsPurchaseAgreed(reply); });
    co_await request;
    if (!agreed) co_return;
    // An empty std::function throws when called, so such entries are passed over and the rest
    // still run.
    for (const std::function<void()>& action : cb)
        if (action) action();
}
