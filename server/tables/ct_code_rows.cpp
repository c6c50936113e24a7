/*
 * Records bought trophy codes with their payment and lists those of one owner, in the ct_codes
 * table that PutCtCodeOwner also writes.
 */
#include "server/tables/ct_code_rows.h"

#include "server/db/database.h"

namespace LocalServer {

// A plain INSERT, unlike PutCtCodeOwner's: a code already in the table is not handed to a new
// owner.
void AddCtCode(Connection& db, const CtCodeRow& row) {
    Statement(db,
              "INSERT INTO ct_codes(code, owner_uid, multi, upto, paid, payment_id, at) VALUES(?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, row.code)
        .Bind(2, row.ownerUid)
        .Bind(3, int64_t{row.multi})
        .Bind(4, row.upto)
        .Bind(5, row.paid)
        .Bind(6, row.paymentId)
        .Bind(7, row.at)
        .Step();
}

std::vector<CtCodeRow> CtCodesOf(Connection& db, std::string_view ownerUid) {
    // The rowid settles the order of codes issued in the same second.
    Statement select(db,
                     "SELECT code, owner_uid, multi, upto, paid, payment_id, at FROM ct_codes WHERE owner_uid = ? "
                     "ORDER BY at, rowid");
    select.Bind(1, ownerUid);
    std::vector<CtCodeRow> rows;
    while (select.Step())
        rows.push_back({select.Text(0), select.Text(1), select.Int(2) != 0, select.Int(3), select.Int(4), select.Int(5),
                        select.Int(6)});
    return rows;
}

}  // namespace LocalServer
