/*
 * Keeps player accounts and their session keys in the database. IssueSessionKey clears keys past
 * use and then adds the new one, and ValidSessionKeys reads back those still accepted. Both
 * measure a key's grace from the issue time of the next key, so the two must change together.
 */
#include "server/tables/account_rows.h"

#include "server/db/database.h"

namespace LocalServer {

std::optional<AccountRow> FindAccount(Connection& db, std::string_view uid) {
    Statement select(db,
                     "SELECT uid, did, device_model, secret, ban_player, ban_rival, ban_chat, created_at "
                     "FROM accounts WHERE uid = ?");
    select.Bind(1, uid);
    if (!select.Step()) return std::nullopt;
    return AccountRow{select.Text(0),     select.Text(1),     select.Text(2),     select.Text(3),
                      select.Int(4) != 0, select.Int(5) != 0, select.Int(6) != 0, select.Int(7)};
}

// Replacing writes a whole new row, so last_seen goes back to createdAt even for an account that
// was already there.
void PutAccount(Connection& db, const AccountRow& account) {
    Statement(db,
              "INSERT OR REPLACE INTO accounts(uid, did, device_model, secret, ban_player, ban_rival, ban_chat, "
              "created_at, last_seen) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, account.uid)
        .Bind(2, account.did)
        .Bind(3, account.deviceModel)
        .Bind(4, account.secret)
        .Bind(5, account.banPlayer ? 1 : 0)
        .Bind(6, account.banRival ? 1 : 0)
        .Bind(7, account.banChat ? 1 : 0)
        .Bind(8, account.createdAt)
        .Bind(9, account.createdAt)
        .Step();
}

void TouchAccount(Connection& db, std::string_view uid, int64_t now) {
    Statement(db, "UPDATE accounts SET last_seen = ? WHERE uid = ?").Bind(1, now).Bind(2, uid).Step();
}

// With keys issued at 100 and 130, a call at 190 keeps the first, since 130 is not below 190 - 60;
// a call at 191 deletes it. The newest key already stored is never deleted here, however old.
void IssueSessionKey(Connection& db, std::string_view uid, std::string_view key, int64_t now) {
    // Keys whose successor is past its grace can never be valid again.
    Statement(db,
              "DELETE FROM sessions WHERE uid = ? AND id < (SELECT MAX(id) FROM sessions AS newer WHERE newer.uid = ? "
              "AND newer.issued_at < ?)")
        .Bind(1, uid)
        .Bind(2, uid)
        .Bind(3, now - PreviousKeyGraceSeconds)
        .Step();
    Statement(db, "INSERT INTO sessions(uid, key, issued_at) VALUES(?, ?, ?)")
        .Bind(1, uid)
        .Bind(2, key)
        .Bind(3, now)
        .Step();
}

std::vector<std::string> ValidSessionKeys(Connection& db, std::string_view uid, int64_t now) {
    Statement select(db, "SELECT key, issued_at FROM sessions WHERE uid = ? ORDER BY id DESC");
    select.Bind(1, uid);
    std::vector<std::string> keys;
    int64_t successorIssuedAt = 0;
    while (select.Step()) {
        // Rows come newest first, so the time held is that of the key's successor. The newest key
        // has none and passes at any age; the first key past its grace ends the list.
        if (!keys.empty() && now - successorIssuedAt > PreviousKeyGraceSeconds) break;
        keys.push_back(select.Text(0));
        successorIssuedAt = select.Int(1);
    }
    return keys;
}

}  // namespace LocalServer
