/*
 * Adds an amount to a stored wallet and records the change as its next version, or writes nothing
 * when there is no wallet.
 */
#include "server/tables/wallet_credit.h"

#include "server/tables/wallet_rows.h"

#include <optional>
#include <string>

namespace LocalServer {

bool CreditCoins(Connection& db, std::string_view uid, int64_t amount, std::string_view change, int64_t item,
                 int64_t now) {
    std::optional<WalletRow> wallet = FindWallet(db, uid);
    if (!wallet) return false;
    wallet->coins += amount;
    wallet->lastTx = amount;
    // Raised before both writes, so that the wallet and its history row carry the same version.
    wallet->version += 1;
    PutWallet(db, *wallet);
    AppendWalletVersion(db, *wallet, {std::string(change), amount, item, ""}, now);
    return true;
}

}  // namespace LocalServer
