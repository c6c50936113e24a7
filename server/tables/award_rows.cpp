/*
 * Writes and lists the owners of trophy codes and the award pictures. Both writes can be repeated
 * for the same key, the later one winning, and both lists come in a fixed order whatever the order
 * of writing.
 */
#include "server/tables/award_rows.h"

#include "server/db/database.h"

namespace LocalServer {

// The ct_codes table also holds what AddCtCode stored about a purchase. Updating only the owner on
// a conflict keeps those columns, which INSERT OR REPLACE would reset. The ?2 uses the second
// bound value again.
void PutCtCodeOwner(Connection& db, std::string_view code, std::string_view ownerUid) {
    Statement(db, "INSERT INTO ct_codes(code, owner_uid) VALUES(?, ?) ON CONFLICT(code) DO UPDATE SET owner_uid = ?2")
        .Bind(1, code)
        .Bind(2, ownerUid)
        .Step();
}

std::vector<CtCodeOwner> CtCodeOwners(Connection& db) {
    Statement select(db, "SELECT code, owner_uid FROM ct_codes ORDER BY code");
    std::vector<CtCodeOwner> owners;
    while (select.Step()) owners.push_back({select.Text(0), select.Text(1)});
    return owners;
}

void PutAward(Connection& db, const Award& award) {
    Statement(db, "INSERT OR REPLACE INTO awards(code, place, award_id, png_b64) VALUES(?, ?, ?, ?)")
        .Bind(1, award.code)
        .Bind(2, award.place)
        .Bind(3, award.awardId)
        .Bind(4, award.pngBase64)
        .Step();
}

std::vector<Award> Awards(Connection& db) {
    Statement select(db, "SELECT code, place, award_id, png_b64 FROM awards ORDER BY code, place, award_id");
    std::vector<Award> awards;
    while (select.Step())
        awards.push_back(
            {select.Text(0), static_cast<int>(select.Int(1)), static_cast<int>(select.Int(2)), select.Text(3)});
    return awards;
}

}  // namespace LocalServer
