/*
 * Builds the query and the signed text of four kinds of account request, then turns a request into
 * a signed address and a POST. The signed text is made of bare values, without names or
 * separators, and ends with a hash that the query leaves out. A caller builds a request, passes it
 * with the key to SignedAddress, and gives the resulting address and the same request to
 * AccountPost.
 */
#include "online/account/account_request.h"

#include "engine/crypto/crypto.h"
#include "foundation/ciphers/md5_test.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/requests/request_parameters.h"
#include "online/sync/request_frame.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// The query opens with the player's id, which every signed text opens with too.
RequestParameters Opening() { return RequestParameters().Text("uid", GlobalVariables::GetUIDR()); }

// Nothing goes between the parts, so 5 and 10 join as 510. The views are read only during the
// call, while the temporaries from IntToText are still alive.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts) joined += part;
    return joined;
}

}  // namespace

AccountRequest AttemptsRequest(int operationType, int buyCost, int howMany, int item, std::string_view stateHash) {
    const int consumable = static_cast<int>(ConsumableType::TRAINING_ATTEMPTS);
    const std::string deviceUID = GlobalVariables::GetDeviceUID();
    RequestParameters query = Opening();
    query.Int("buyCost", buyCost)
        .Int("howMany", howMany)
        .Int("consumableType", consumable)
        .Int("item", item)
        .Int("operationType", operationType)
        .Text("deviceUID", deviceUID);
    // The signed values follow the query's order from uid to deviceUID, with the state hash last.
    // A change to one list has to be made in the other, or the signature covers something else
    // than what is sent.
    return {AccountScript::ATTEMPTS_UPDATER, query.Query(),
            Joined({GlobalVariables::GetUIDR(), IntToText(buyCost), IntToText(howMany), IntToText(consumable),
                    IntToText(item), IntToText(operationType), deviceUID, stateHash})};
}

AccountRequest CoinsRequest(int type, int value, int item, int coinsAcc, std::string_view stateHash) {
    const int consumable = static_cast<int>(ConsumableType::COINS);
    const std::string deviceUID = GlobalVariables::GetDeviceUID();
    RequestParameters query = Opening();
    query.Int("coins", value)
        .Int("coinsAcc", coinsAcc)
        .Int("consumableType", consumable)
        .Int("item", item)
        .Int("operationType", type)
        .Text("deviceUID", deviceUID);
    AccountRequest request{AccountScript::COINS_UPDATER, query.Query(),
                           Joined({GlobalVariables::GetUIDR(), IntToText(value), IntToText(coinsAcc),
                                   IntToText(consumable), IntToText(item), IntToText(type), deviceUID, stateHash})};
    // A TAKE is marked so that SendSigned keeps its transaction id after an OK reply; other coin
    // operations leave the flag false.
    request.pays = type == static_cast<int>(Operation::TAKE);
    return request;
}

AccountRequest LevelRequest(int operationType, int levelType, int buyCost, int toSet, std::string_view stateHash) {
    const std::string deviceUID = GlobalVariables::GetDeviceUID();
    RequestParameters query = Opening();
    query.Int("levelType", levelType)
        .Int("buyCost", buyCost)
        .Int("valueToSet", toSet)
        .Int("operationType", operationType)
        .Text("deviceUID", deviceUID);
    return {AccountScript::LEVEL_UPDATER, query.Query(),
            Joined({GlobalVariables::GetUIDR(), IntToText(levelType), IntToText(buyCost), IntToText(toSet),
                    IntToText(operationType), deviceUID, stateHash})};
}

AccountRequest RegistrationRequest(int type, std::span<const int> data, bool signAllData) {
    const std::string uid = GlobalVariables::GetUIDR();
    const std::string deviceUID = GlobalVariables::GetDeviceUID();
    std::string query = Opening().Query() + FormatString("data", data);
    // The data stands between two separately built parameter lists, so the '&' before the second
    // one is written by hand.
    query += '&' + RequestParameters()
                       .Int("operationType", type)
                       .Text("deviceUID", deviceUID)
                       .Text("deviceModel", GlobalVariables::GetDeviceModel())
                       .Query();
    std::string signedText = uid;
    // Without signAllData, six values have the first four signed, while three values are all
    // signed: the minimum keeps the loop inside the data.
    const size_t signedValues = signAllData ? data.size() : std::min<size_t>(4, data.size());
    for (size_t i = 0; i < signedValues; ++i) signedText += IntToText(data[i]);
    signedText += IntToText(type) + deviceUID + MD5Test::Md5Sum(uid);
    // The final false clears changesWallet, so a registration gets no transaction id even from a
    // strict server.
    return {AccountScript::REGISTRATION_UPDATER, std::move(query), std::move(signedText), false};
}

std::string SignedAddress(const AccountRequest& request, std::string_view key, std::string_view transactionId) {
    std::string address = AccountAddress(GlobalVariables::linkBase(), request.script) + request.query;
    // The signature is computed over signedText, not over the address, so the transaction id can
    // follow the hash without altering it.
    address += "&hash=" + Crypto::Hex(ServerCommunication::HmacSHA256(request.signedText, key));
    if (!transactionId.empty()) address += "&txid=" + std::string(transactionId);
    return address;
}

std::string_view AccountScriptLogName(AccountScript script) {
    switch (script) {
    case AccountScript::REGISTRATION_UPDATER: return "registration_updater.php";
    case AccountScript::COINS_UPDATER: return "coins_updater.php";
    case AccountScript::LEVEL_UPDATER: return "level_updater.php";
    case AccountScript::ATTEMPTS_UPDATER: return "attempts_updater.php";
    }
    // Reached only by a value outside the cases above. With no default case, a compiler can warn
    // about an enumerator that has no name here.
    return "";
}

HttpRequest AccountPost(const AccountRequest& request, std::string address) {
    HttpRequest post = ScriptPost(std::move(address));
    // The registration carries nothing but its query.
    if (request.script == AccountScript::REGISTRATION_UPDATER) post.body.clear();
    // Set after ScriptPost has made the request, so these limits are the ones that hold.
    post.connectTimeout = std::chrono::milliseconds(ServerCommunication::ConnectTimeoutMs);
    post.totalTimeout = std::chrono::milliseconds(ServerCommunication::TotalTimeoutMs);
    return post;
}
