/*
 * Stores inventory items and grants in two tables and moves each through one change of state: an
 * item from unredeemed to redeemed, a grant from unused to used. In both, a NULL time marks the
 * earlier state, and the queries test for that NULL. The functions open no transaction, so a
 * caller that redeems an item and adds its grant has to hold the two writes together itself.
 */
#include "server/tables/inventory_rows.h"

#include "server/db/database.h"

namespace LocalServer {

namespace {

// ItemOf reads these by position, so both change together. redeemed_at comes twice: column 12 says
// whether it is NULL, column 13 gives the time.
constexpr const char* ItemColumns =
    "dbid, uid, kind, ctc, place, trophy_id, title, subtitle, descr, date, qty, colour, redeemed_at IS NULL, "
    "redeemed_at";

// The value alone can't tell NULL from a stored 0, so the IS NULL column decides: 1 gives nothing,
// 0 with a time of 500 gives 500.
std::optional<int64_t> OptionalInt(const Statement& row, int isNullColumn, int column) {
    if (row.Int(isNullColumn)) return std::nullopt;
    return row.Int(column);
}

InventoryRow ItemOf(const Statement& row) {
    return {row.Int(0),
            row.Text(1),
            row.Text(2),
            row.Text(3),
            row.Int(4),
            row.Int(5),
            row.Text(6),
            row.Text(7),
            row.Text(8),
            row.Text(9),
            row.Int(10),
            row.Text(11),
            OptionalInt(row, 12, 13)};
}

}  // namespace

// item.dbid and item.redeemedAt are not written. The id has to be read before the connection
// inserts anything else.
int64_t PutInventoryItem(Connection& db, const InventoryRow& item) {
    Statement insert(db,
                     "INSERT INTO inventory(uid, kind, ctc, place, trophy_id, title, subtitle, descr, date, qty, "
                     "colour) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, item.uid).Bind(2, item.kind).Bind(3, item.ctc).Bind(4, item.place).Bind(5, item.trophyId);
    insert.Bind(6, item.title).Bind(7, item.subtitle).Bind(8, item.descr).Bind(9, item.date).Bind(10, item.qty);
    insert.Bind(11, item.colour).Step();
    return db.LastInsertId();
}

std::optional<InventoryRow> FindInventoryItem(Connection& db, int64_t dbid) {
    Statement select(db, std::string("SELECT ") + ItemColumns + " FROM inventory WHERE dbid = ?");
    select.Bind(1, dbid);
    if (!select.Step()) return std::nullopt;
    return ItemOf(select);
}

std::vector<InventoryRow> UnredeemedItems(Connection& db, std::string_view uid) {
    Statement select(db, std::string("SELECT ") + ItemColumns +
                             " FROM inventory WHERE uid = ? AND redeemed_at IS NULL ORDER BY dbid");
    select.Bind(1, uid);
    std::vector<InventoryRow> items;
    while (select.Step()) items.push_back(ItemOf(select));
    return items;
}

void MarkRedeemed(Connection& db, int64_t dbid, int64_t at) {
    Statement update(db, "UPDATE inventory SET redeemed_at = ? WHERE dbid = ?");
    update.Bind(1, at).Bind(2, dbid).Step();
}

void AddGrant(Connection& db, const GrantRow& grant) {
    Statement insert(db, "INSERT INTO grants(uid, kind, amount, at) VALUES(?, ?, ?, ?)");
    insert.Bind(1, grant.uid).Bind(2, grant.kind).Bind(3, grant.amount).Bind(4, grant.at).Step();
}

// Amounts are matched whole, never summed: grants of 50 and 100 don't serve a request for 150. Two
// grants of 100 serve two calls, the lower id first, and a third returns false.
bool UseGrant(Connection& db, std::string_view uid, std::string_view kind, int64_t amount, int64_t at) {
    Statement select(db,
                     "SELECT id FROM grants WHERE uid = ? AND kind = ? AND amount = ? AND used_at IS NULL "
                     "ORDER BY id LIMIT 1");
    select.Bind(1, uid).Bind(2, kind).Bind(3, amount);
    if (!select.Step()) return false;
    const int64_t id = select.Int(0);
    Statement update(db, "UPDATE grants SET used_at = ? WHERE id = ?");
    update.Bind(1, at).Bind(2, id).Step();
    return true;
}

// `since` itself counts. An unused grant has a NULL used_at, which no comparison matches, so it
// stays out.
int64_t CountGrantsUsedSince(Connection& db, std::string_view uid, std::string_view kind, int64_t since) {
    Statement select(db, "SELECT COUNT(*) FROM grants WHERE uid = ? AND kind = ? AND used_at >= ?");
    select.Bind(1, uid).Bind(2, kind).Bind(3, since);
    select.Step();
    return select.Int(0);
}

std::vector<GrantRow> GrantsOf(Connection& db, std::string_view uid) {
    Statement select(
        db, "SELECT id, uid, kind, amount, at, used_at IS NULL, used_at FROM grants WHERE uid = ? ORDER BY id");
    select.Bind(1, uid);
    std::vector<GrantRow> grants;
    while (select.Step())
        grants.push_back(
            {select.Int(0), select.Text(1), select.Text(2), select.Int(3), select.Int(4), OptionalInt(select, 5, 6)});
    return grants;
}

}  // namespace LocalServer
