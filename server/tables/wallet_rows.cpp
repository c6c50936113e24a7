/*
 * Keeps the wallets and the history of their versions. A change is made by reading the wallet,
 * altering the struct, storing it with PutWallet and then passing the same struct to
 * AppendWalletVersion, which hashes it for the history. Neither write calls the other or opens a
 * transaction, so the caller holds the two together. The remaining queries search the history or
 * rank the wallets by rating.
 */
#include "server/tables/wallet_rows.h"

#include "engine/crypto/crypto.h"
#include "server/db/database.h"

namespace LocalServer {

namespace {

// Used for the SELECT and for the INSERT, so ReadWallet's indexes from 0 and PutWallet's binds
// from 1 both follow this order.
constexpr const char* WalletColumns =
    "uid, coins, attempts, skis, suit, equip, stab, coins_acc, rating, last_tx, version";

WalletRow ReadWallet(const Statement& select) {
    return {select.Text(0), select.Int(1), select.Int(2),  select.Int(3), select.Int(4), select.Int(5),
            select.Int(6),  select.Int(7), select.Real(8), select.Int(9), select.Int(10)};
}

// The inner braces fill the WalletChange: op, amount, item and txid, from columns 2 to 5 of the
// history queries.
WalletVersion ReadVersion(const Statement& select) {
    return {select.Int(0), select.Text(1), {select.Text(2), select.Int(3), select.Int(4), select.Text(5)}};
}

}  // namespace

// The numbers are joined without separators, in this order. Coins 120, attempts 5 and levels 1, 2,
// 3 and 4 have the sum 10 and give "1205123410", whose MD5 is the hash. The accumulated coins,
// rating, last change and version stay out, so a change to those alone keeps the hash.
std::string WalletStateHash(const WalletRow& wallet) {
    const int64_t overall = wallet.skis + wallet.suit + wallet.equip + wallet.stab;
    std::string joined;
    for (int64_t value : {wallet.coins, wallet.attempts, wallet.skis, wallet.suit, wallet.equip, wallet.stab, overall})
        joined += std::to_string(value);
    return Crypto::Md5Hex(joined);
}

std::optional<WalletRow> FindWallet(Connection& db, std::string_view uid) {
    Statement select(db, std::string("SELECT ") + WalletColumns + " FROM wallet WHERE uid = ?");
    select.Bind(1, uid);
    if (!select.Step()) return std::nullopt;
    return ReadWallet(select);
}

void PutWallet(Connection& db, const WalletRow& wallet) {
    Statement(
        db, std::string("INSERT OR REPLACE INTO wallet(") + WalletColumns + ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, wallet.uid)
        .Bind(2, wallet.coins)
        .Bind(3, wallet.attempts)
        .Bind(4, wallet.skis)
        .Bind(5, wallet.suit)
        .Bind(6, wallet.equip)
        .Bind(7, wallet.stab)
        .Bind(8, wallet.coinsAcc)
        .BindReal(9, wallet.rating)
        .Bind(10, wallet.lastTx)
        .Bind(11, wallet.version)
        .Step();
}

// Takes the wallet as it is after the change: its version keys the row and its values make the
// hash.
void AppendWalletVersion(Connection& db, const WalletRow& wallet, const WalletChange& change, int64_t at) {
    Statement insert(db,
                     "INSERT OR REPLACE INTO wallet_history(uid, version, state_hash, op, amount, item, txid, at) "
                     "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, wallet.uid)
        .Bind(2, wallet.version)
        .Bind(3, WalletStateHash(wallet))
        .Bind(4, change.op)
        .Bind(5, change.amount)
        .Bind(6, change.item);
    // In SQL a NULL equals nothing, so changes made without a transaction id are not found by
    // HasTransaction.
    if (change.txid.empty())
        insert.BindNull(7);
    else
        insert.Bind(7, change.txid);
    insert.Bind(8, at).Step();
}

// The current version itself is left out. For version 12 the range is 4 to 11, at most 8 rows; for
// version 3 it starts at -5 and finds what exists below 3.
std::vector<WalletVersion> RecentVersions(Connection& db, std::string_view uid, int64_t version) {
    Statement select(db,
                     "SELECT version, state_hash, op, amount, item, txid FROM wallet_history WHERE uid = ? AND "
                     "version >= ? AND version < ? ORDER BY version DESC");
    select.Bind(1, uid).Bind(2, version - RecentWalletVersions).Bind(3, version);
    std::vector<WalletVersion> versions;
    while (select.Step()) versions.push_back(ReadVersion(select));
    return versions;
}

// Looks up a version of any age, without the window of RecentVersions.
std::optional<WalletVersion> FindVersion(Connection& db, std::string_view uid, int64_t version) {
    Statement select(db,
                     "SELECT version, state_hash, op, amount, item, txid FROM wallet_history WHERE uid = ? AND "
                     "version = ?");
    select.Bind(1, uid).Bind(2, version);
    if (!select.Step()) return std::nullopt;
    return ReadVersion(select);
}

bool HasTransaction(Connection& db, std::string_view uid, std::string_view txid) {
    Statement select(db, "SELECT 1 FROM wallet_history WHERE uid = ? AND txid = ?");
    select.Bind(1, uid).Bind(2, txid);
    return select.Step();
}

int64_t CountChangesSince(Connection& db, std::string_view uid, std::string_view op, int64_t item, int64_t since) {
    Statement select(db, "SELECT COUNT(*) FROM wallet_history WHERE uid = ? AND op = ? AND item = ? AND at >= ?");
    select.Bind(1, uid).Bind(2, op).Bind(3, item).Bind(4, since);
    select.Step();
    return select.Int(0);
}

// SUM over no rows is NULL in SQL, which COALESCE turns into 0. A change made exactly at `since`
// counts, as in CountChangesSince.
int64_t SumChangesSince(Connection& db, std::string_view uid, std::string_view op, int64_t item, int64_t since) {
    Statement select(db,
                     "SELECT COALESCE(SUM(amount), 0) FROM wallet_history WHERE uid = ? AND op = ? AND item = ? AND "
                     "at >= ?");
    select.Bind(1, uid).Bind(2, op).Bind(3, item).Bind(4, since);
    select.Step();
    return select.Int(0);
}

// Equal ratings share a rank and the next one skips ahead: among 1600, 1500, 1500 and 1400 the
// ranks are 1, 2, 2 and 4.
int64_t RankOf(Connection& db, double rating) {
    Statement select(db, "SELECT COUNT(*) FROM wallet WHERE rating > ?");
    select.BindReal(1, rating);
    select.Step();
    return select.Int(0) + 1;
}

// The highest rank a stored wallet can have. RankOf can give one more for a rating below all the
// stored ones.
int64_t RankedAccounts(Connection& db) {
    Statement select(db, "SELECT COUNT(*) FROM wallet");
    select.Step();
    return select.Int(0);
}

}  // namespace LocalServer
