/*
 * Stores custom tournaments, the hills of their competitions and their players, and reads them
 * back. Each function prepares its own SQL on the caller's connection and opens no transaction, so
 * a caller that needs several steps to hold together wraps them itself. Rows pass between SQL and
 * the structs by position: the column lists, the reading helpers and the bind calls have to keep
 * the same order. Lookups by key give an empty optional for a missing row, and the lists come back
 * in a fixed order.
 */
#include "server/tables/tournament_rows.h"

#include "server/db/database.h"

namespace LocalServer {

namespace {

// The order is a contract with ReadTournament, which takes the values by position: a column added
// here needs its read at the same place there. InsertTournament has a list of its own without tid,
// so a new column goes there too, with one more placeholder and bind.
constexpr const char* TournamentColumns =
    "tid, creator_uid, creator_name, form_json, name, password, start_utc, sc_dur, sc_break, c_count, works_from, "
    "works_to, tickets, join_fee, join_fee_base, attempts_free, attempts_paid, attempt_cost, attempt_quant, "
    "trial_jumps, r_min_level, r_max_level, r_min_rating, r_max_rating, prize_pool, ctc, season_id, payment_id, "
    "is_cup, tid_prev, tid_next, paid_out_cids, finished_at, created_at";

// Needs a statement that has just stepped onto a row selected with TournamentColumns. Both lambdas
// advance the same counter, so the order of the assignments is the order of the columns; moving
// one line shifts the values of its neighbours.
TournamentRow ReadTournament(const Statement& select) {
    TournamentRow row;
    int column = 0;
    const auto next = [&] { return select.Int(column++); };
    const auto text = [&] { return select.Text(column++); };
    row.tid = next();
    row.creatorUid = text();
    row.creatorName = text();
    row.formJson = text();
    row.name = text();
    row.password = text();
    row.startUtc = next();
    row.scDur = next();
    row.scBreak = next();
    row.cCount = next();
    row.worksFrom = text();
    row.worksTo = text();
    row.tickets = next();
    row.joinFee = next();
    row.joinFeeBase = next();
    row.attemptsFree = next();
    row.attemptsPaid = next();
    row.attemptCost = next();
    row.attemptQuant = next();
    row.trialJumps = next();
    row.rMinLevel = next();
    row.rMaxLevel = next();
    row.rMinRating = next();
    row.rMaxRating = next();
    row.prizePool = next();
    row.ctc = text();
    row.seasonId = next();
    row.paymentId = next();
    row.isCup = next() != 0;
    row.tidPrev = next();
    row.tidNext = next();
    row.paidOutCids = next();
    // The text tells a NULL from a number: an integer's text has at least one digit, so a stored 0
    // still sets finishedAt and a NULL leaves it unset. Both reads look at the same column, 32
    // counting from 0, without advancing, hence the separate increment that brings createdAt to
    // 33.
    if (!select.Text(column).empty()) row.finishedAt = select.Int(column);
    ++column;
    row.createdAt = next();
    return row;
}

// Fits the column order of the SELECT in FindTournamentHill. The braces fill the members in their
// declared order, so the struct, that SELECT and these indexes change together.
TournamentHillRow ReadHill(const Statement& select) {
    return {select.Int(0), select.Int(1),  select.Text(2), select.Text(3),
            select.Int(4), select.Text(5), select.Text(6), select.Text(7)};
}

// Same positional rule, for the SELECT in TournamentPlayers: uid and name are text at 1 and 2, the
// rest are integers.
TournamentPlayerRow ReadPlayer(const Statement& select) {
    return {select.Int(0), select.Text(1), select.Text(2), select.Int(3), select.Int(4), select.Int(5)};
}

}  // namespace

// The column list leaves out tid, so the database assigns it. The 33 columns, the 33 placeholders
// and the binds below run in the same order.
int64_t InsertTournament(Connection& db, const TournamentRow& row) {
    Statement insert(db,
                     "INSERT INTO tournaments(creator_uid, creator_name, form_json, name, password, start_utc, "
                     "sc_dur, sc_break, c_count, works_from, works_to, tickets, join_fee, join_fee_base, "
                     "attempts_free, attempts_paid, attempt_cost, attempt_quant, trial_jumps, r_min_level, "
                     "r_max_level, r_min_rating, r_max_rating, prize_pool, ctc, season_id, payment_id, is_cup, "
                     "tid_prev, tid_next, paid_out_cids, finished_at, created_at) "
                     "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, ?)");
    int index = 1;
    // Placeholders count from 1, unlike the result columns, which count from 0. Each call uses up
    // one, so a skipped or doubled bind would move the values after it into the wrong columns.
    const auto bind = [&](const auto& value) { insert.Bind(index++, value); };
    bind(std::string_view(row.creatorUid));
    bind(std::string_view(row.creatorName));
    bind(std::string_view(row.formJson));
    bind(std::string_view(row.name));
    bind(std::string_view(row.password));
    for (int64_t number : {row.startUtc, row.scDur, row.scBreak, row.cCount}) bind(number);
    bind(std::string_view(row.worksFrom));
    bind(std::string_view(row.worksTo));
    for (int64_t number : {row.tickets, row.joinFee, row.joinFeeBase, row.attemptsFree, row.attemptsPaid,
                           row.attemptCost, row.attemptQuant, row.trialJumps, row.rMinLevel, row.rMaxLevel,
                           row.rMinRating, row.rMaxRating, row.prizePool})
        bind(number);
    bind(std::string_view(row.ctc));
    // The flag is turned into an int64_t because a braced list in a range-for needs one element
    // type. ReadTournament takes a nonzero value as true.
    for (int64_t number :
         {row.seasonId, row.paymentId, int64_t{row.isCup ? 1 : 0}, row.tidPrev, row.tidNext, row.paidOutCids})
        bind(number);
    // Placeholder 32 is used up on both branches; without the increment beside BindNull, createdAt
    // would overwrite it and 33 would stay unbound.
    if (row.finishedAt)
        bind(*row.finishedAt);
    else
        insert.BindNull(index++);
    bind(row.createdAt);
    insert.Step();
    // Belongs to the connection's latest insert, so it is read before anything else is inserted
    // there.
    return db.LastInsertId();
}

std::optional<TournamentRow> FindTournament(Connection& db, int64_t tid) {
    Statement select(db, std::string("SELECT ") + TournamentColumns + " FROM tournaments WHERE tid = ?");
    select.Bind(1, tid);
    if (!select.Step()) return std::nullopt;
    return ReadTournament(select);
}

std::vector<TournamentRow> AllTournaments(Connection& db) {
    Statement select(db, std::string("SELECT ") + TournamentColumns + " FROM tournaments ORDER BY tid");
    std::vector<TournamentRow> rows;
    while (select.Step()) rows.push_back(ReadTournament(select));
    return rows;
}

// Both columns are written on each call: an empty finishedAt clears a time stored before, so a
// caller that changes just the count passes the present time along. A tid without a row changes
// nothing, and the caller is not told.
void UpdateTournamentPayout(Connection& db, int64_t tid, int64_t paidOutCids, std::optional<int64_t> finishedAt) {
    Statement update(db, "UPDATE tournaments SET paid_out_cids = ?, finished_at = ? WHERE tid = ?");
    update.Bind(1, paidOutCids);
    if (finishedAt)
        update.Bind(2, *finishedAt);
    else
        update.BindNull(2);
    update.Bind(3, tid).Step();
}

void PutTournamentHill(Connection& db, const TournamentHillRow& row) {
    Statement(db,
              "INSERT OR REPLACE INTO tc_hills(tid, hid, hill_uid, name, hs, creator_name, creator_uid, xml) "
              "VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, row.tid)
        .Bind(2, row.hid)
        .Bind(3, row.hillUid)
        .Bind(4, row.name)
        .Bind(5, row.hs)
        .Bind(6, row.creatorName)
        .Bind(7, row.creatorUid)
        .Bind(8, row.xml)
        .Step();
}

std::optional<TournamentHillRow> FindTournamentHill(Connection& db, int64_t tid, int64_t hid) {
    Statement select(db,
                     "SELECT tid, hid, hill_uid, name, hs, creator_name, creator_uid, xml FROM tc_hills "
                     "WHERE tid = ? AND hid = ?");
    select.Bind(1, tid).Bind(2, hid);
    if (!select.Step()) return std::nullopt;
    return ReadHill(select);
}

// COUNT gives one row even when nothing matches, so the step needs no check and a tournament
// without hills gives 0. A hill uploaded again for its hid replaces its row and still counts once.
int64_t CountTournamentHills(Connection& db, int64_t tid) {
    Statement select(db, "SELECT COUNT(*) FROM tc_hills WHERE tid = ?");
    select.Bind(1, tid).Step();
    return select.Int(0);
}

// A row that clashes with a stored one is skipped without an error and the stored row keeps its
// name, time and fee. The result therefore comes from the number of changed rows: 1 for a new
// player, 0 for a repeat.
bool InsertTournamentPlayer(Connection& db, const TournamentPlayerRow& row) {
    Statement(db,
              "INSERT OR IGNORE INTO tc_players(tid, uid, name, joined_at, fee, payment_id) "
              "VALUES(?, ?, ?, ?, ?, ?)")
        .Bind(1, row.tid)
        .Bind(2, row.uid)
        .Bind(3, row.name)
        .Bind(4, row.joinedAt)
        .Bind(5, row.fee)
        .Bind(6, row.paymentId)
        .Step();
    // SQLite's changes() speaks of the latest finished INSERT, UPDATE or DELETE of this
    // connection, so no other write may come between the insert and this query.
    Statement changes(db, "SELECT changes()");
    changes.Step();
    return changes.Int(0) == 1;
}

bool HasJoined(Connection& db, int64_t tid, const std::string& uid) {
    Statement select(db, "SELECT 1 FROM tc_players WHERE tid = ? AND uid = ?");
    select.Bind(1, tid).Bind(2, uid);
    return select.Step();
}

// In order of joining. Players who joined in the same second follow in the order of their rowid,
// so two rows with joined_at 100 don't swap places between calls.
std::vector<TournamentPlayerRow> TournamentPlayers(Connection& db, int64_t tid) {
    Statement select(db,
                     "SELECT tid, uid, name, joined_at, fee, payment_id FROM tc_players WHERE tid = ? "
                     "ORDER BY joined_at, rowid");
    select.Bind(1, tid);
    std::vector<TournamentPlayerRow> rows;
    while (select.Step()) rows.push_back(ReadPlayer(select));
    return rows;
}

std::vector<int64_t> TournamentsJoinedBy(Connection& db, const std::string& uid) {
    Statement select(db, "SELECT tid FROM tc_players WHERE uid = ? ORDER BY tid");
    select.Bind(1, uid);
    std::vector<int64_t> tids;
    while (select.Step()) tids.push_back(select.Int(0));
    return tids;
}

}  // namespace LocalServer
