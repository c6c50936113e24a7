// The account scripts: the registration, which creates an account and its wallet, and the three
// signed wallet scripts for coins, skill levels and training attempts. The server decides every
// amount the client could pay itself with: the starting wallet, the prices, the caps of coin
// credits and the advert allowances (ServerConfig::wallet).
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer UpdateRegistration(const ScriptContext& context);
ScriptAnswer UpdateCoins(const ScriptContext& context);
ScriptAnswer UpdateLevel(const ScriptContext& context);
ScriptAnswer UpdateAttempts(const ScriptContext& context);

// The numbers of "operationType".
namespace WalletOperation {
constexpr int64_t SetOnStart = 1;
constexpr int64_t Get = 2;
constexpr int64_t HaveEnough = 3;
constexpr int64_t Take = 4;
constexpr int64_t Add = 5;
}  // namespace WalletOperation

}  // namespace LocalServer
