#include "server/tables/payment_refunds.h"

#include "server/tables/payment_rows.h"
#include "server/tables/wallet_rows.h"

namespace LocalServer {

int RefundDuePayments(Connection& db, int64_t now) {
    int refunded = 0;
    for (const PaymentRow& payment : DuePayments(db, now)) {
        std::optional<WalletRow> wallet = FindWallet(db, payment.uid);
        if (!wallet) continue;
        wallet->coins += payment.amount;
        wallet->lastTx = payment.amount;
        wallet->version += 1;
        PutWallet(db, *wallet);
        AppendWalletVersion(db, *wallet, {RefundChange, payment.amount, 0, ""}, now);
        MarkRefunded(db, payment.id, now);
        ++refunded;
    }
    return refunded;
}

}  // namespace LocalServer
