/*
 * Stores score summaries and computes leaderboard pages and places from them on demand. Refused
 * summaries stay in the table, so each leaderboard query filters them out itself.
 */
#include "server/tables/score_rows.h"

#include "server/db/database.h"

namespace LocalServer {

namespace {

constexpr const char* ScoreColumns =
    "uid, name, score, level, jumps, coins, coins_acc, nation, description, extra_json, at, refused";

// Every variant selects name, level, the ranked value and uid in that order, which LeaderboardPage
// relies on. Equal values are sorted by time and then uid, so that players don't change places
// between one page and the next.
std::string PageQuery(LeaderboardType type) {
    const std::string select = "SELECT s.name, s.level, ";
    const std::string order = " DESC, s.at, s.uid LIMIT ? OFFSET ?";
    switch (type) {
    case LeaderboardType::RATING:
        // The join leaves out players without a wallet row.
        return select + "w.rating, s.uid FROM scores s JOIN wallet w ON w.uid = s.uid WHERE s.refused = 0 " +
               "ORDER BY w.rating" + order;
    case LeaderboardType::COINS:
        return select + "s.coins_acc, s.uid FROM scores s WHERE s.refused = 0 ORDER BY s.coins_acc" + order;
    case LeaderboardType::JUMPS:
        return select + "s.jumps, s.uid FROM scores s WHERE s.refused = 0 ORDER BY s.jumps" + order;
    // RECORDS takes the return after the switch, as does any value outside the enum.
    case LeaderboardType::RECORDS: break;
    }
    return select + "s.score, s.uid FROM scores s WHERE s.refused = 0 ORDER BY s.score" + order;
}

}  // namespace

void PutScore(Connection& db, const ScoreRow& row) {
    Statement insert(db, std::string("INSERT OR REPLACE INTO scores(") + ScoreColumns +
                             ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, row.uid).Bind(2, row.name).BindReal(3, row.score).BindReal(4, row.level).Bind(5, row.jumps);
    insert.Bind(6, row.coins).Bind(7, row.coinsAcc).Bind(8, row.nation).Bind(9, row.description);
    insert.Bind(10, row.extraJson).Bind(11, row.at).Bind(12, int64_t{row.refused}).Step();
}

std::vector<ScoreRow> ScoresOf(Connection& db, std::string_view uid) {
    Statement select(db, std::string("SELECT ") + ScoreColumns + " FROM scores WHERE uid = ? ORDER BY refused");
    select.Bind(1, uid);
    std::vector<ScoreRow> rows;
    while (select.Step())
        rows.push_back({select.Text(0), select.Text(1), select.Real(2), select.Real(3), select.Int(4), select.Int(5),
                        select.Int(6), select.Int(7), select.Text(8), select.Text(9), select.Int(10),
                        select.Int(11) != 0});
    return rows;
}

std::vector<LeaderboardLine> LeaderboardPage(Connection& db, LeaderboardType type, int64_t page) {
    Statement select(db, PageQuery(type));
    // Pages count from 0: page 2 skips 20 lines and gives the next ten at most.
    select.Bind(1, int64_t{LeaderboardPageSize}).Bind(2, page * LeaderboardPageSize);
    std::vector<LeaderboardLine> lines;
    while (select.Step()) lines.push_back({select.Text(0), select.Real(1), select.Real(2), select.Text(3)});
    return lines;
}

LeaderboardPlace RecordsPlace(Connection& db, std::string_view uid) {
    // The place is one more than the number of strictly higher scores, so 300, 250, 250 and 100
    // get places 1, 2, 2 and 4.
    Statement select(db,
                     "SELECT (SELECT COUNT(*) FROM scores o WHERE o.refused = 0 AND o.score > s.score) + 1, "
                     "(SELECT COUNT(*) FROM scores WHERE refused = 0) FROM scores s WHERE s.uid = ? AND s.refused = 0");
    select.Bind(1, uid);
    if (select.Step()) return {select.Int(0), select.Int(1)};
    // Without an accepted summary the first query has no row to carry the total, so it is counted
    // again.
    Statement count(db, "SELECT COUNT(*) FROM scores WHERE refused = 0");
    count.Step();
    return {0, count.Int(0)};
}

}  // namespace LocalServer
