/*
 * Stores chat messages and reads them back by id, which stands for the order of posting. The lists
 * share ReadRows, so their SELECTs must name the same five columns in the same order.
 */
#include "server/tables/chat_rows.h"

#include "server/db/database.h"

#include <sqlite3.h>

#include <algorithm>

namespace LocalServer {

namespace {

std::vector<ChatRow> ReadRows(Statement& select) {
    std::vector<ChatRow> rows;
    while (select.Step())
        rows.push_back({select.Int(0), select.Text(1), select.Text(2), select.Text(3), select.Int(4)});
    return rows;
}

}  // namespace

int64_t InsertChatMessage(Connection& db, const ChatRow& message) {
    Statement(db, "INSERT INTO chat(uid, name, content, at) VALUES(?, ?, ?, ?)")
        .Bind(1, message.uid)
        .Bind(2, message.name)
        .Bind(3, message.content)
        .Bind(4, message.at)
        .Step();
    return db.LastInsertId();
}

int64_t NewestChatId(Connection& db) {
    Statement select(db, "SELECT MAX(id) FROM chat");
    // MAX gives one row even on an empty table, with NULL in it, so an empty board does not take
    // the fallback here; its 0 comes from reading the NULL.
    return select.Step() ? select.Int(0) : 0;
}

std::optional<int64_t> LastChatMessageAt(Connection& db, std::string_view uid) {
    // Without the HAVING, a player who never posted would still get a row, and NULL would pass for
    // a time.
    Statement select(db, "SELECT MAX(at) FROM chat WHERE uid = ? HAVING COUNT(*) > 0");
    select.Bind(1, uid);
    if (!select.Step()) return std::nullopt;
    return select.Int(0);
}

std::vector<ChatRow> NewestChatMessages(Connection& db, int64_t count) {
    // The limit has to count from the newest end, so the rows arrive backwards and are then turned
    // round: with ids 1 to 7 and a count of 3, 7, 6, 5 becomes 5, 6, 7.
    Statement select(db, "SELECT id, uid, name, content, at FROM chat ORDER BY id DESC LIMIT ?");
    select.Bind(1, count);
    std::vector<ChatRow> rows = ReadRows(select);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::vector<ChatRow> ChatMessages(Connection& db) {
    Statement select(db, "SELECT id, uid, name, content, at FROM chat ORDER BY id");
    return ReadRows(select);
}

}  // namespace LocalServer
