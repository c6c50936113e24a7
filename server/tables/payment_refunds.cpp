/*
 * Credits each due payment first and marks it refunded only if the credit succeeded, so a failed
 * one stays due.
 */
#include "server/tables/payment_refunds.h"

#include "server/tables/payment_rows.h"
#include "server/tables/wallet_credit.h"

namespace LocalServer {

int RefundDuePayments(Connection& db, int64_t now) {
    int refunded = 0;
    for (const PaymentRow& payment : DuePayments(db, now)) {
        if (!CreditCoins(db, payment.uid, payment.amount, RefundChange, 0, now)) continue;
        MarkRefunded(db, payment.id, now);
        ++refunded;
    }
    return refunded;
}

}  // namespace LocalServer
