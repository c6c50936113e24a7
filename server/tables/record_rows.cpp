/*
 * Stores players' records and derives the world records and top lists from them at each read, so
 * no separate ranking has to be kept in step. Both lists filter the same ranked subquery, and
 * every read goes through one column list and one row reader.
 */
#include "server/tables/record_rows.h"

#include "server/db/database.h"

#include <string>

namespace LocalServer {

namespace {

// The order is that of ReadRecord, of the members of RecordRow and of the Bind calls in PutRecord;
// a change to one needs all four.
constexpr const char* RecordColumns =
    "uid, cid, hid, name, distance, date, jumps, version, bi, easy, wind_angle, wind_strength, refused";

RecordRow ReadRecord(const Statement& select) {
    return {select.Text(0),  select.Int(1),   select.Int(2),      select.Text(3), select.Real(4),
            select.Text(5),  select.Int(6),   select.Text(7),     select.Int(8),  select.Int(9),
            select.Real(10), select.Real(11), select.Int(12) != 0};
}

std::vector<RecordRow> ReadRecords(Statement& select) {
    std::vector<RecordRow> rows;
    while (select.Step()) rows.push_back(ReadRecord(select));
    return rows;
}

// Each hill's accepted records ranked longest first; equal ones by date, then by player.
std::string RankedRecords() {
    // ROW_NUMBER gives equal distances different ranks: 210, 210 and 205 become 1, 2 and 3, the
    // earlier date first. So rank = 1 leaves exactly one row for each hill.
    return std::string("SELECT ") + RecordColumns +
           ", ROW_NUMBER() OVER (PARTITION BY cid, hid ORDER BY distance DESC, date, uid) AS rank "
           "FROM records WHERE refused = 0";
}

}  // namespace

void PutRecord(Connection& db, const RecordRow& row) {
    Statement insert(db, std::string("INSERT OR REPLACE INTO records(") + RecordColumns +
                             ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, row.uid).Bind(2, row.cid).Bind(3, row.hid).Bind(4, row.name).BindReal(5, row.distance);
    insert.Bind(6, row.date).Bind(7, row.jumps).Bind(8, row.version).Bind(9, row.bi).Bind(10, row.easy);
    insert.BindReal(11, row.windAngle).BindReal(12, row.windStrength).Bind(13, int64_t{row.refused}).Step();
}

std::vector<RecordRow> RecordsOf(Connection& db, std::string_view uid) {
    Statement select(db,
                     std::string("SELECT ") + RecordColumns + " FROM records WHERE uid = ? ORDER BY cid, hid, refused");
    select.Bind(1, uid);
    return ReadRecords(select);
}

std::vector<RecordRow> WorldRecords(Connection& db) {
    // A WHERE can't test a window function of its own SELECT, so the ranking is an inner query.
    Statement select(db, std::string("SELECT ") + RecordColumns + " FROM (" + RankedRecords() +
                             ") WHERE rank = 1 ORDER BY cid, hid");
    return ReadRecords(select);
}

std::vector<RecordRow> TopRecords(Connection& db) {
    Statement select(db, std::string("SELECT ") + RecordColumns + " FROM (" + RankedRecords() +
                             ") WHERE rank <= ? ORDER BY cid, hid, rank");
    select.Bind(1, int64_t{TopRecordsCount});
    return ReadRecords(select);
}

}  // namespace LocalServer
