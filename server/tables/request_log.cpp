/*
 * Appends one row per call and reads the whole log back, with the columns in the member order of
 * RequestLogRow.
 */
#include "server/tables/request_log.h"

#include "server/db/database.h"

namespace LocalServer {

void AppendRequestLog(Connection& db, const RequestLogRow& row) {
    Statement(db, "INSERT INTO request_log(at, script, query, body_len, status, verdict) VALUES(?, ?, ?, ?, ?, ?)")
        .Bind(1, row.at)
        .Bind(2, row.script)
        .Bind(3, row.query)
        .Bind(4, row.bodySize)
        .Bind(5, row.status)
        .Bind(6, row.verdict)
        .Step();
}

std::vector<RequestLogRow> RequestLogRows(Connection& db) {
    // Sorted by id, because `at` has whole seconds and several rows can share one.
    Statement select(db, "SELECT at, script, query, body_len, status, verdict FROM request_log ORDER BY id");
    std::vector<RequestLogRow> rows;
    while (select.Step())
        rows.push_back({select.Int(0), select.Text(1), select.Text(2), select.Int(3), static_cast<int>(select.Int(4)),
                        select.Text(5)});
    return rows;
}

}  // namespace LocalServer
