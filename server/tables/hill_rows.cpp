/*
 * Stores shared hills, the votes on them and the reports about them. Pages are built from a
 * filter's condition and order, joined with the asking player's votes. A deleted hill keeps its
 * row and is only marked, so each read decides whether to show it. The vote counts and the rating
 * on a hill's row are derived from hill_votes, and PutVote brings them up to date, so votes must
 * go through it.
 */
#include "server/tables/hill_rows.h"

#include "server/db/database.h"

namespace LocalServer {

namespace {

// ReadHill takes these by position. HillPage writes out its own list, which must keep the same
// order and number of columns.
constexpr const char* HillColumns =
    "id, name, creator_uid, creator_name, k_point, hs, version, xml, downloads, created_at, deleted_at, ups, downs, "
    "rating";

// deleted_at is NULL for a hill still listed, so position 10 tells a deleted hill from a listed
// one only by its time.
HillRow ReadHill(const Statement& select) {
    return {select.Int(0),  select.Text(1), select.Text(2), select.Text(3), select.Int(4),
            select.Int(5),  select.Real(6), select.Text(7), select.Int(8),  select.Int(9),
            select.Int(10), select.Int(11), select.Int(12), select.Real(13)};
}

// The page's condition and order by filter. The orders end on the id, so that hills of equal
// rank keep one order from page to page.
struct FilterSql {
    // SQL text put after the other conditions with AND; "1" is true for every row. It may name h,
    // v and ?1, which HillPage sets up.
    const char* condition;
    const char* order;
};

// Conditions and orders are fixed texts, since a column name or a sort order cannot be bound as a
// value. What the player sends goes in through the binds.
FilterSql SqlOf(HillFilter filter) {
    switch (filter) {
    case HillFilter::BEST: return {"1", "h.rating DESC, h.id DESC"};
    case HillFilter::YOURS: return {"h.creator_uid = ?1", "h.created_at DESC, h.id DESC"};
    // Comparing with NULL is never true in SQL, so hills the player has not voted on drop out here
    // and under DISLIKE.
    case HillFilter::LIKE: return {"v.vote = 1", "h.created_at DESC, h.id DESC"};
    case HillFilter::DISLIKE: return {"v.vote = -1", "h.created_at DESC, h.id DESC"};
    // No vote takes two forms: no row at all, which the LEFT JOIN shows as NULL, or a row holding
    // 0.
    case HillFilter::NO_VOTE: return {"(v.vote IS NULL OR v.vote = 0)", "h.created_at DESC, h.id DESC"};
    case HillFilter::MOST_DOWNLOADED: return {"1", "h.downloads DESC, h.id DESC"};
    // NEW leaves the switch for the return below, which also serves a value outside the enum.
    case HillFilter::NEW: break;
    }
    return {"1", "h.created_at DESC, h.id DESC"};
}

}  // namespace

// The id, deletion time, vote counts and rating in the row are not written; a new hill gets the
// table's own defaults for them.
int64_t InsertHill(Connection& db, const HillRow& row) {
    Statement(db,
              "INSERT INTO hills(name, creator_uid, creator_name, k_point, hs, version, xml, downloads, created_at) "
              "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, row.name)
        .Bind(2, row.creatorUid)
        .Bind(3, row.creatorName)
        .Bind(4, row.kPoint)
        .Bind(5, row.hs)
        .BindReal(6, row.version)
        .Bind(7, row.xml)
        .Bind(8, row.downloads)
        .Bind(9, row.createdAt)
        .Step();
    return db.LastInsertId();
}

// A deleted hill gives nothing, just as an unknown id does. AllHills, by contrast, returns deleted
// ones too.
std::optional<HillRow> FindListedHill(Connection& db, int64_t id) {
    Statement select(db, std::string("SELECT ") + HillColumns + " FROM hills WHERE id = ? AND deleted_at IS NULL");
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    return ReadHill(select);
}

std::vector<HillRow> AllHills(Connection& db) {
    Statement select(db, std::string("SELECT ") + HillColumns + " FROM hills ORDER BY id");
    std::vector<HillRow> rows;
    while (select.Step()) rows.push_back(ReadHill(select));
    return rows;
}

// Deleted hills still count, so deleting an upload does not lower the number. An upload made
// exactly at `since` is included.
int64_t UploadsSince(Connection& db, std::string_view uid, int64_t since) {
    Statement count(db, "SELECT COUNT(*) FROM hills WHERE creator_uid = ? AND created_at >= ?");
    count.Bind(1, uid).Bind(2, since);
    count.Step();
    return count.Int(0);
}

void MarkHillDeleted(Connection& db, int64_t id, int64_t now) {
    Statement(db, "UPDATE hills SET deleted_at = ? WHERE id = ?").Bind(1, now).Bind(2, id).Step();
}

void CountDownload(Connection& db, int64_t id) {
    Statement(db, "UPDATE hills SET downloads = downloads + 1 WHERE id = ?").Bind(1, id).Step();
}

std::vector<HillRow> HillPage(Connection& db, const HillPageQuery& query) {
    const FilterSql filter = SqlOf(query.filter);
    // The xml column is replaced by an empty text and the deletion time by 0, as the condition
    // lets only listed hills through. The player's uid belongs in the join: in the WHERE it would
    // drop hills without a vote of theirs.
    const std::string sql =
        "SELECT h.id, h.name, h.creator_uid, h.creator_name, h.k_point, h.hs, h.version, '', h.downloads, "
        "h.created_at, 0, h.ups, h.downs, h.rating FROM hills h "
        "LEFT JOIN hill_votes v ON v.hill_id = h.id AND v.uid = ?1 "
        "WHERE h.deleted_at IS NULL AND (?2 < 0 OR h.hs >= ?2) AND (?3 < 0 OR h.hs < ?3) "
        "AND (?4 = '%%' OR h.name LIKE ?4 ESCAPE '\\') AND " +
        std::string(filter.condition) + " ORDER BY " + filter.order + " LIMIT ?5 OFFSET ?6";
    Statement select(db, sql);
    // A negative bound switches its side of the size range off. The lower bound is included and
    // the upper is not: 100 and 150 give sizes 100 to 149, so neighbouring ranges share no hill.
    select.Bind(1, query.uid)
        .Bind(2, query.hsLowest)
        .Bind(3, query.hsHighest)
        .Bind(4, LikeContaining(query.nameText))
        .Bind(5, int64_t{HillPageRows})
        .Bind(6, query.page * HillPageRows);
    std::vector<HillRow> rows;
    while (select.Step()) rows.push_back(ReadHill(select));
    return rows;
}

int64_t VoteOf(Connection& db, int64_t hillId, std::string_view uid) {
    Statement select(db, "SELECT vote FROM hill_votes WHERE hill_id = ? AND uid = ?");
    select.Bind(1, hillId).Bind(2, uid);
    return select.Step() ? select.Int(0) : 0;
}

// The order of the three statements matters: the vote is stored, the counts are taken from the
// votes, and the rating from the counts. Counting afresh, rather than adding 1, keeps a repeated
// or changed vote from being counted twice. A vote of 0 keeps its row but enters neither count.
void PutVote(Connection& db, int64_t hillId, std::string_view uid, int64_t vote) {
    Statement(db,
              "INSERT INTO hill_votes(hill_id, uid, vote) VALUES(?, ?, ?) "
              "ON CONFLICT(hill_id, uid) DO UPDATE SET vote = excluded.vote")
        .Bind(1, hillId)
        .Bind(2, uid)
        .Bind(3, vote)
        .Step();
    Statement(db,
              "UPDATE hills SET ups = (SELECT COUNT(*) FROM hill_votes WHERE hill_id = ?1 AND vote = 1), "
              "downs = (SELECT COUNT(*) FROM hill_votes WHERE hill_id = ?1 AND vote = -1) WHERE id = ?1")
        .Bind(1, hillId)
        .Step();
    // This cannot join the UPDATE above, where ups and downs on the right-hand side would still be
    // the old values. The cast prevents whole-number division: 3 ups and 1 down give 0.75, not 0.
    // With no votes left the rating is 0, without dividing by zero.
    Statement(db,
              "UPDATE hills SET rating = CASE WHEN ups + downs = 0 THEN 0 ELSE CAST(ups AS REAL) / (ups + downs) END "
              "WHERE id = ?")
        .Bind(1, hillId)
        .Step();
}

std::vector<HillVoteRow> VotesOf(Connection& db, int64_t hillId) {
    Statement select(db, "SELECT hill_id, uid, vote FROM hill_votes WHERE hill_id = ? ORDER BY uid");
    select.Bind(1, hillId);
    std::vector<HillVoteRow> rows;
    while (select.Step()) rows.push_back({select.Int(0), select.Text(1), select.Int(2)});
    return rows;
}

// The report holds its own copy of the name and xml and no hill id, so later changes to a hill do
// not alter it. Repeated reports each add a row.
void AddHillReport(Connection& db, const HillReportRow& row) {
    Statement(db, "INSERT INTO hill_reports(uid, name, xml, at) VALUES(?, ?, ?, ?)")
        .Bind(1, row.uid)
        .Bind(2, row.name)
        .Bind(3, row.xml)
        .Bind(4, row.at)
        .Step();
}

std::vector<HillReportRow> AllHillReports(Connection& db) {
    Statement select(db, "SELECT uid, name, xml, at FROM hill_reports ORDER BY id");
    std::vector<HillReportRow> rows;
    while (select.Step()) rows.push_back({select.Text(0), select.Text(1), select.Text(2), select.Int(3)});
    return rows;
}

}  // namespace LocalServer
