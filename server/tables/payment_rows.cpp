/*
 * Keeps the ledger in which a payment is open while consumed_by and refunded_at are both NULL.
 * Setting either one takes it out of reach of ConsumePayment and DuePayments alike, so it is spent
 * or refunded once.
 */
#include "server/tables/payment_rows.h"

#include "server/db/database.h"

namespace LocalServer {

namespace {

constexpr const char* PaymentColumns = "id, uid, amount, at, txid, consumed_by, consumed_at, refunded_at";

PaymentRow ReadPayment(const Statement& select) {
    return {select.Int(0),  select.Text(1), select.Int(2), select.Int(3),
            select.Text(4), select.Text(5), select.Int(6), select.Int(7)};
}

std::vector<PaymentRow> ReadPayments(Statement& select) {
    std::vector<PaymentRow> payments;
    while (select.Step()) payments.push_back(ReadPayment(select));
    return payments;
}

}  // namespace

int64_t AddPayment(Connection& db, std::string_view uid, int64_t amount, std::string_view txid, int64_t at) {
    Statement insert(db, "INSERT INTO payments(uid, amount, at, txid) VALUES(?, ?, ?, ?) RETURNING id");
    insert.Bind(1, uid).Bind(2, amount).Bind(3, at);
    // Without a txid the column stays NULL, which `txid = ?` never matches, so only a delivery
    // that names no txid can use such a payment.
    if (txid.empty())
        insert.BindNull(4);
    else
        insert.Bind(4, txid);
    insert.Step();
    return insert.Int(0);
}

std::optional<int64_t> ConsumePayment(Connection& db, std::string_view uid, int64_t amount, std::string_view by,
                                      int64_t now, std::string_view txid) {
    // This adds a fourth placeholder, so the fourth Bind below runs under the same condition.
    const std::string ofTake = txid.empty() ? "" : " AND txid = ?";
    Statement select(db,
                     "SELECT id FROM payments WHERE uid = ? AND amount = ? AND at >= ? AND consumed_by IS NULL AND "
                     "refunded_at IS NULL" +
                         ofTake + " ORDER BY at, id LIMIT 1");
    // The limit here and the one in DuePayments complement each other. At now = 1000 a payment
    // made at 400 can still be consumed, while one made at 399 is due for refund; no payment is
    // both.
    select.Bind(1, uid).Bind(2, amount).Bind(3, now - PaymentLifetimeSeconds);
    if (!txid.empty()) select.Bind(4, txid);
    if (!select.Step()) return std::nullopt;
    const int64_t id = select.Int(0);
    // The row is marked by id, so of several equal payments just the selected one is used up.
    Statement(db, "UPDATE payments SET consumed_by = ?, consumed_at = ? WHERE id = ?")
        .Bind(1, by)
        .Bind(2, now)
        .Bind(3, id)
        .Step();
    return id;
}

std::vector<PaymentRow> PaymentsOf(Connection& db, std::string_view uid) {
    Statement select(db, std::string("SELECT ") + PaymentColumns + " FROM payments WHERE uid = ? ORDER BY at, id");
    select.Bind(1, uid);
    return ReadPayments(select);
}

std::vector<PaymentRow> DuePayments(Connection& db, int64_t now) {
    Statement select(db, std::string("SELECT ") + PaymentColumns +
                             " FROM payments WHERE consumed_by IS NULL AND refunded_at IS NULL AND at < ? "
                             "ORDER BY at, id");
    select.Bind(1, now - PaymentLifetimeSeconds);
    return ReadPayments(select);
}

void MarkRefunded(Connection& db, int64_t id, int64_t now) {
    Statement(db, "UPDATE payments SET refunded_at = ? WHERE id = ?").Bind(1, now).Bind(2, id).Step();
}

}  // namespace LocalServer
