// The payment ledger: every coins TAKE the server accepts leaves a payment row, which a later
// delivery (a code, an upload, a download, a tournament's fee) must use up, since the game pays
// first and asks for what it paid for in a second request. A delivery uses the oldest unused
// payment of its exact price that is at most PaymentLifetimeSeconds old; one that is never used
// goes back to its wallet once it is older (server/tables/payment_refunds.h), so a delivery that
// failed or never came keeps no one's coins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

constexpr int64_t PaymentLifetimeSeconds = 10 * 60;

struct PaymentRow {
    int64_t id = 0;
    std::string uid{};
    int64_t amount = 0;
    int64_t at = 0;
    // The TAKE's transaction id from a strict client; empty from a compat one.
    std::string txid{};
    // "script:id" of the delivery that used it; empty while unused.
    std::string consumedBy{};
    int64_t consumedAt = 0;
    int64_t refundedAt = 0;  // 0 while not refunded
};

// A new unused payment; its id.
int64_t AddPayment(Connection& db, std::string_view uid, int64_t amount, std::string_view txid, int64_t at);
// Marks the oldest payment of `uid` of exactly `amount` that is unused, not refunded and at most
// PaymentLifetimeSeconds old as used by `by`, and gives its id; nothing when there is none. A
// non-empty `txid` (a strict delivery's pay token) takes only the payment of that TAKE.
std::optional<int64_t> ConsumePayment(Connection& db, std::string_view uid, int64_t amount, std::string_view by,
                                      int64_t now, std::string_view txid = {});
// Oldest first.
std::vector<PaymentRow> PaymentsOf(Connection& db, std::string_view uid);
// The unused, unrefunded payments of every account older than PaymentLifetimeSeconds, oldest first.
std::vector<PaymentRow> DuePayments(Connection& db, int64_t now);
void MarkRefunded(Connection& db, int64_t id, int64_t now);

}  // namespace LocalServer
