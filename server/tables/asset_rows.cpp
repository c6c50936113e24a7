/*
 * Stores shared assets and reads them back singly, all together or by page. The reads build their
 * column list with Columns and turn rows into AssetRow with ReadAsset, so the order of columns in
 * one must match the positions in the other. The profile count is worked out by the database at
 * each read and has no column of its own.
 */
#include "server/tables/asset_rows.h"

#include "server/db/database.h"

namespace LocalServer {

namespace {

// A seeded asset's data may be no JSON at all, which counts no profiles.
constexpr const char* ProfilesColumn =
    "CASE WHEN json_valid(data) AND json_type(data, '$.SJP_list') = 'array' "
    "THEN json_array_length(data, '$.SJP_list') ELSE 0 END";

// The argument is an SQL expression, not a value: "data" reads the stored text, while "''" leaves
// it out of a page and still fills position 6. The profile count looks at the stored data in both
// cases.
std::string Columns(const char* data) {
    return std::string("id, type, name, descr, author_uid, author_name, ") + data + ", downloads, at, " +
           ProfilesColumn;
}

AssetRow ReadAsset(const Statement& select) {
    return {select.Int(0),  select.Int(1),  select.Text(2), select.Text(3), select.Text(4),
            select.Text(5), select.Text(6), select.Int(7),  select.Int(8),  select.Int(9)};
}

}  // namespace

int64_t InsertAsset(Connection& db, const AssetRow& row) {
    Statement(db,
              "INSERT INTO assets(type, name, descr, author_uid, author_name, data, downloads, at) "
              "VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, row.type)
        .Bind(2, row.name)
        .Bind(3, row.descr)
        .Bind(4, row.authorUid)
        .Bind(5, row.authorName)
        .Bind(6, row.data)
        .Bind(7, row.downloads)
        .Bind(8, row.at)
        .Step();
    return db.LastInsertId();
}

std::optional<AssetRow> FindAsset(Connection& db, int64_t id) {
    Statement select(db, "SELECT " + Columns("data") + " FROM assets WHERE id = ?");
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    return ReadAsset(select);
}

std::vector<AssetRow> AllAssets(Connection& db) {
    Statement select(db, "SELECT " + Columns("data") + " FROM assets ORDER BY id");
    std::vector<AssetRow> rows;
    while (select.Step()) rows.push_back(ReadAsset(select));
    return rows;
}

// Adding inside the UPDATE avoids a separate read, so two downloads at once cannot both write the
// same count. An unknown id changes nothing.
void CountAssetDownload(Connection& db, int64_t id) {
    Statement(db, "UPDATE assets SET downloads = downloads + 1 WHERE id = ?").Bind(1, id).Step();
}

// The flag in ?1 switches the author filter off, so an author set to an empty text still filters.
// Pages count from 0: page 2 skips 20 rows and gives the 21st to the 30th. The id settles the
// order of assets shared in the same second.
std::vector<AssetRow> AssetPage(Connection& db, const AssetPageQuery& query) {
    Statement select(db,
                     "SELECT " + Columns("''") +
                         " FROM assets WHERE (?1 = 0 OR author_uid = ?2) AND (?3 = '%%' OR name LIKE ?3 ESCAPE '\\') "
                         "ORDER BY at DESC, id DESC LIMIT ?4 OFFSET ?5");
    select.Bind(1, int64_t{query.authorUid ? 1 : 0})
        .Bind(2, query.authorUid.value_or(""))
        .Bind(3, LikeContaining(query.nameText))
        .Bind(4, int64_t{AssetPageRows})
        .Bind(5, query.page * AssetPageRows);
    std::vector<AssetRow> rows;
    while (select.Step()) rows.push_back(ReadAsset(select));
    return rows;
}

}  // namespace LocalServer
