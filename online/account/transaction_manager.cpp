/*
 * Turns each wallet operation into one request of the ServerCommunication found on the same
 * object. The request steps are plain functions, not coroutines: arguments, prices and stored
 * values are read at the call, and the routine handed back is the request's own. When the
 * component is missing they hand back Unserved instead, so a caller gets a routine and a report
 * either way.
 */
#include "online/account/transaction_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/player/item_shop.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/player_properties_backup.h"
#include "online/sync/synchronization.h"

#include <utility>

namespace {

// The requests take the operation as a plain number, so TAKE goes out as 4.
constexpr int Code(Operation operation) { return static_cast<int>(operation); }
// Fills the item parameter of requests that name no shop item.
constexpr int NoItem = static_cast<int>(ItemToBuy::NULL_ITEM);

// The price is looked up by the level owned now, not the one being bought: with level 3 owned, the
// shop is asked for the entry of 3. The number must be a value of Level, since the cast checks
// nothing.
int NextLevelPrice(int levelType) {
    const Level kind = static_cast<Level>(levelType);
    return ItemShop::GetPrize(kind, PlayerProperties::GetPlayerLevel(kind));
}

}  // namespace

TransactionManager* TransactionManager::Find() {
    GameObject* object = GameObject::Find(Synchronization::ObjectName);
    return object ? object->GetComponent<TransactionManager>() : nullptr;
}

void TransactionManager::Awake() { SRVCOM = GetComponent<ServerCommunication>(); }

// A failed lookup is not remembered, so a component added after Awake is still found by the next
// step.
ServerCommunication* TransactionManager::Server() {
    if (!SRVCOM.Get()) SRVCOM = GetComponent<ServerCommunication>();
    return SRVCOM.Get();
}

// The co_return makes this a coroutine, which lets the caller await the failure just like a real
// request.
Routine TransactionManager::Unserved(ResultCallback result) {
    Log::Error("TRANSACTION WITHOUT SERVER COMMUNICATION");
    if (result) result(ServerResponseCode::ERROR);
    co_return;
}

Routine TransactionManager::Register(ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->Registration(Code(Operation::SET_ON_START), PlayerPropertiesBackup::GetValuesBeforeRegistration(),
                                std::move(result));
}

// The one coins step that fills the accumulated amount; the others send 0 there.
Routine TransactionManager::SetOnStartCoins(int quant, int quantAcc, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->CoinsValue(Code(Operation::SET_ON_START), quant, NoItem, quantAcc, std::move(result));
}

// The callback receives only a code; the coins themselves arrive through the wallet mirror.
Routine TransactionManager::GetCoins(ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->CoinsValue(Code(Operation::GET), 0, NoItem, 0, std::move(result));
}

Routine TransactionManager::AddCoins(int quant, int itemType, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->CoinsValue(Code(Operation::ADD), quant, itemType, 0, std::move(result));
}

// The local balance is not checked here: the verdict is the server's, and a refusal comes back as
// ERROR.
Routine TransactionManager::TakeCoins(int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->CoinsValue(Code(Operation::TAKE), quant, NoItem, 0, std::move(result));
}

// A refusal and an unreadable reply both arrive as ERROR, so ERROR alone does not prove that coins
// are lacking.
Routine TransactionManager::HaveEnoughCoins(int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->CoinsValue(Code(Operation::HAVE_ENOUGH), quant, NoItem, 0, std::move(result));
}

Routine TransactionManager::AddLevel(int levelType, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->Level(Code(Operation::ADD), levelType, NextLevelPrice(levelType), 0, std::move(result));
}

// The price sent belongs to the level owned at the call, whatever setValue is.
Routine TransactionManager::SetLevel(int levelType, int setValue, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->Level(Code(Operation::SET_ON_START), levelType, NextLevelPrice(levelType), setValue,
                         std::move(result));
}

// The item type is used twice, to find the price and to name the item in the request.
Routine TransactionManager::AddAttempts(int itemType, int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    const int price = ItemShop::GetItemPrize(static_cast<ItemToBuy>(itemType));
    return server->Attempts(Code(Operation::ADD), price, quant, itemType, std::move(result));
}

Routine TransactionManager::TakeAttempts(int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->Attempts(Code(Operation::TAKE), 0, quant, NoItem, std::move(result));
}

Routine TransactionManager::SetAttempts(int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (!server) return Unserved(std::move(result));
    return server->Attempts(Code(Operation::SET_ON_START), 0, quant, NoItem, std::move(result));
}

// There is no callback, so the end of the routine is the only signal.
Routine TransactionManager::Empty() { co_await NextFrame(); }
