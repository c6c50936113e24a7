// A credit the server makes on its own (a refund, a prize): a wallet change of its own, the coins
// and the last change raised by the amount and a new version with its history row, so that the
// game hears of it from its next coins request like of any other change.
#pragma once

#include <cstdint>
#include <string_view>

namespace LocalServer {

class Connection;

// False when `uid` has no wallet.
bool CreditCoins(Connection& db, std::string_view uid, int64_t amount, std::string_view change, int64_t item,
                 int64_t now);

}  // namespace LocalServer
