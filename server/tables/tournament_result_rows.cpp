/*
 * Keeps two kinds of row for each tid, cid and uid: a paid_bought count, which grows by adding,
 * and a result, which is replaced as a whole. Ranking is left to the query that lists a
 * competition's results.
 */
#include "server/tables/tournament_result_rows.h"

#include "server/db/database.h"

namespace LocalServer {

namespace {

// ResultOf and PutTournamentResult both follow this order by position.
constexpr const char* ResultColumns = "tid, cid, uid, name, nation, level, rating, m1, m2, score, attempts, bi, at";

TournamentResultRow ResultOf(const Statement& select) {
    return {select.Int(0),  select.Int(1),  select.Text(2), select.Text(3), select.Int(4),
            select.Real(5), select.Real(6), select.Real(7), select.Real(8), select.Real(9),
            select.Int(10), select.Int(11), select.Int(12)};
}

}  // namespace

int64_t PaidBought(Connection& db, int64_t tid, int64_t cid, std::string_view uid) {
    Statement select(db, "SELECT paid_bought FROM tc_attempts WHERE tid = ? AND cid = ? AND uid = ?");
    select.Bind(1, tid).Bind(2, cid).Bind(3, uid);
    // No row means nothing was added yet, so nobody has to create one beforehand.
    return select.Step() ? select.Int(0) : 0;
}

void AddPaidBought(Connection& db, int64_t tid, int64_t cid, std::string_view uid, int64_t quantity) {
    // The first call inserts the quantity and later ones add to it: 3 and then 2 leave 5. A single
    // statement does both, so there is no gap between reading and writing the count. The conflict
    // clause needs a unique key over exactly tid, cid and uid.
    Statement upsert(db,
                     "INSERT INTO tc_attempts(tid, cid, uid, paid_bought) VALUES(?, ?, ?, ?) "
                     "ON CONFLICT(tid, cid, uid) DO UPDATE SET paid_bought = paid_bought + excluded.paid_bought");
    upsert.Bind(1, tid).Bind(2, cid).Bind(3, uid).Bind(4, quantity).Step();
}

std::optional<TournamentResultRow> FindTournamentResult(Connection& db, int64_t tid, int64_t cid,
                                                        std::string_view uid) {
    Statement select(db,
                     std::string("SELECT ") + ResultColumns + " FROM tc_results WHERE tid = ? AND cid = ? AND uid = ?");
    select.Bind(1, tid).Bind(2, cid).Bind(3, uid);
    if (!select.Step()) return std::nullopt;
    return ResultOf(select);
}

void PutTournamentResult(Connection& db, const TournamentResultRow& row) {
    // Nothing of a replaced row survives: attempts, too, is stored as given, not added up.
    Statement insert(db, std::string("INSERT OR REPLACE INTO tc_results(") + ResultColumns +
                             ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, row.tid).Bind(2, row.cid).Bind(3, row.uid).Bind(4, row.name).Bind(5, row.nation);
    insert.BindReal(6, row.level).BindReal(7, row.rating).BindReal(8, row.m1).BindReal(9, row.m2);
    insert.BindReal(10, row.score).Bind(11, row.attempts).Bind(12, row.bi).Bind(13, row.at).Step();
}

std::vector<TournamentResultRow> CompetitionResults(Connection& db, int64_t tid, int64_t cid) {
    // Of two equal scores the one with the smaller `at` comes first, and uid settles what is left,
    // so the order is the same on every call.
    Statement select(db, std::string("SELECT ") + ResultColumns +
                             " FROM tc_results WHERE tid = ? AND cid = ? ORDER BY score DESC, at, uid");
    select.Bind(1, tid).Bind(2, cid);
    std::vector<TournamentResultRow> rows;
    while (select.Step()) rows.push_back(ResultOf(select));
    return rows;
}

}  // namespace LocalServer
