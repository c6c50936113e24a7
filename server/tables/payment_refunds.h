// The refund of payments no delivery used: each goes back to its wallet as a wallet change of its
// own ("coins:REFUND", the coins and the last change raised by the amount, a new version), so the
// game hears of it from its next coins request like of any other change. Every script request
// runs it first, inside its own transaction, and the running server runs it every second, both
// on the server clock.
#pragma once

#include <cstdint>

namespace LocalServer {

class Connection;

constexpr const char* RefundChange = "coins:REFUND";

// Refunds every due payment of every account; how many it refunded.
int RefundDuePayments(Connection& db, int64_t now);

}  // namespace LocalServer
