#include "online/account/transaction_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/player/item_shop.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/player_properties_backup.h"
#include "online/sync/synchronization.h"

#include <utility>

namespace {

constexpr int Code(Operation operation) { return static_cast<int>(operation); }
constexpr int NoItem = static_cast<int>(ItemToBuy::NULL_ITEM);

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

ServerCommunication* TransactionManager::Server() {
    if (!SRVCOM.Get()) SRVCOM = GetComponent<ServerCommunication>();
    return SRVCOM.Get();
}

bool TransactionManager::Missing(ServerCommunication* server, const ResultCallback& result) {
    if (server) return false;
    Log::Error("TRANSACTION WITHOUT SERVER COMMUNICATION");
    if (result) result(ServerResponseCode::ERROR);
    return true;
}

// Each step makes its request before awaiting it: GCC 12 destroys a temporary made inside a
// co_await expression twice.

Routine TransactionManager::Register(ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->Registration(Code(Operation::SET_ON_START),
                                           PlayerPropertiesBackup::GetValuesBeforeRegistration(), std::move(result));
    co_await request;
}

Routine TransactionManager::SetOnStartCoins(int quant, int quantAcc, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->CoinsValue(Code(Operation::SET_ON_START), quant, NoItem, quantAcc, std::move(result));
    co_await request;
}

Routine TransactionManager::GetCoins(ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->CoinsValue(Code(Operation::GET), 0, NoItem, 0, std::move(result));
    co_await request;
}

Routine TransactionManager::AddCoins(int quant, int itemType, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->CoinsValue(Code(Operation::ADD), quant, itemType, 0, std::move(result));
    co_await request;
}

Routine TransactionManager::TakeCoins(int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->CoinsValue(Code(Operation::TAKE), quant, NoItem, 0, std::move(result));
    co_await request;
}

Routine TransactionManager::HaveEnoughCoins(int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->CoinsValue(Code(Operation::HAVE_ENOUGH), quant, NoItem, 0, std::move(result));
    co_await request;
}

Routine TransactionManager::AddLevel(int levelType, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->Level(Code(Operation::ADD), levelType, NextLevelPrice(levelType), 0, std::move(result));
    co_await request;
}

Routine TransactionManager::SetLevel(int levelType, int setValue, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request =
        server->Level(Code(Operation::SET_ON_START), levelType, NextLevelPrice(levelType), setValue, std::move(result));
    co_await request;
}

Routine TransactionManager::AddAttempts(int itemType, int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    const int price = ItemShop::GetItemPrize(static_cast<ItemToBuy>(itemType));
    Routine request = server->Attempts(Code(Operation::ADD), price, quant, itemType, std::move(result));
    co_await request;
}

Routine TransactionManager::TakeAttempts(int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->Attempts(Code(Operation::TAKE), 0, quant, NoItem, std::move(result));
    co_await request;
}

Routine TransactionManager::SetAttempts(int quant, ResultCallback result) {
    ServerCommunication* server = Server();
    if (Missing(server, result)) co_return;
    Routine request = server->Attempts(Code(Operation::SET_ON_START), 0, quant, NoItem, std::move(result));
    co_await request;
}

Routine TransactionManager::Empty() { co_await NextFrame(); }
