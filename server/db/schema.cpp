/*
 * Holds the whole database layout as one SQL text and runs it through the connection it is given.
 * Each statement says IF NOT EXISTS, so running it on a filled file changes nothing, and a column
 * added to a table here reaches only files that lack that table. Several rules live in the keys:
 * wallet_txid lets a player use a transaction id once but leaves changes without an id unlimited,
 * and `refused` in the keys of scores and records lets a refused row stand beside an accepted one.
 * The partial indexes serve only queries whose conditions imply their WHERE.
 */
#include "server/db/schema.h"

#include "server/db/database.h"

namespace LocalServer {

namespace {

// clang-format off
constexpr const char* Tables = R"sql(
CREATE TABLE IF NOT EXISTS game_data(key TEXT PRIMARY KEY, value TEXT);
CREATE TABLE IF NOT EXISTS tiles(pos INT PRIMARY KEY, tid INT, icon_id INT, title TEXT, info1 TEXT, info2 TEXT,
  hint TEXT, hint_offset INT, hide INT, hide_info TEXT, cp INT, ap INT, icon_name TEXT);
CREATE TABLE IF NOT EXISTS awards(code TEXT, place INT, award_id INT, png_b64 TEXT, PRIMARY KEY(code, place, award_id));
CREATE TABLE IF NOT EXISTS ct_codes(code TEXT PRIMARY KEY, owner_uid TEXT, multi INT, upto INT, paid INT,
  payment_id INT, at INT);
CREATE TABLE IF NOT EXISTS banners(pos INT PRIMARY KEY, enabled TEXT, message TEXT, message_pl TEXT, showtime INT,
  priority TEXT, build_min INT, build_max INT, banned_platforms TEXT);
CREATE TABLE IF NOT EXISTS prefs_overrides(id INTEGER PRIMARY KEY, uid TEXT /* NULL = all */, type TEXT, key TEXT,
  value TEXT, message TEXT, sent_at INT);
CREATE TABLE IF NOT EXISTS accounts(uid TEXT PRIMARY KEY, did TEXT NOT NULL, device_model TEXT, secret TEXT,
  ban_player INT DEFAULT 0, ban_rival INT DEFAULT 0, ban_chat INT DEFAULT 0, created_at INT, last_seen INT);
CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, uid TEXT, key TEXT, issued_at INT);
CREATE TABLE IF NOT EXISTS wallet(uid TEXT PRIMARY KEY, coins INT, attempts INT, skis INT, suit INT, equip INT,
  stab INT, coins_acc INT, rating REAL DEFAULT 1500, last_tx INT DEFAULT 0, version INT DEFAULT 0);
CREATE TABLE IF NOT EXISTS wallet_history(uid TEXT, version INT, state_hash TEXT, op TEXT, amount INT, item INT,
  txid TEXT, at INT, PRIMARY KEY(uid, version));
CREATE UNIQUE INDEX IF NOT EXISTS wallet_txid ON wallet_history(uid, txid) WHERE txid IS NOT NULL;
CREATE TABLE IF NOT EXISTS payments(id INTEGER PRIMARY KEY, uid TEXT, amount INT, at INT, txid TEXT, consumed_by TEXT,
  consumed_at INT, refunded_at INT);
CREATE INDEX IF NOT EXISTS payments_open ON payments(uid, amount, at) WHERE consumed_by IS NULL AND refunded_at IS NULL;
CREATE INDEX IF NOT EXISTS payments_due ON payments(at) WHERE consumed_by IS NULL AND refunded_at IS NULL;
CREATE TABLE IF NOT EXISTS request_log(id INTEGER PRIMARY KEY, at INT, script TEXT, query TEXT, body_len INT,
  status INT, verdict TEXT);
-- The inventory, its redemptions and the user cards.
CREATE TABLE IF NOT EXISTS inventory(dbid INTEGER PRIMARY KEY, uid TEXT, kind TEXT, ctc TEXT, place INT, trophy_id INT,
  title TEXT, subtitle TEXT, descr TEXT, date TEXT, qty INT, colour TEXT, redeemed_at INT);
CREATE TABLE IF NOT EXISTS grants(id INTEGER PRIMARY KEY, uid TEXT, kind TEXT, amount INT, at INT, used_at INT);
CREATE TABLE IF NOT EXISTS user_info(uid TEXT PRIMARY KEY, name TEXT, line1 TEXT, line2 TEXT, coins TEXT,
  statistics TEXT, platform TEXT, nation TEXT, description TEXT, online TEXT, version TEXT, mode TEXT);
-- The players' score summaries and hill records. A row the checks refused is kept apart
-- (refused = 1), out of the leaderboards and records, and never over the player's accepted row.
CREATE TABLE IF NOT EXISTS scores(uid TEXT, name TEXT, score REAL, level REAL, jumps INT, coins INT, coins_acc INT,
  nation INT, description TEXT, extra_json TEXT, at INT, refused INT DEFAULT 0, PRIMARY KEY(uid, refused));
CREATE TABLE IF NOT EXISTS records(uid TEXT, cid INT, hid INT, name TEXT, distance REAL, date TEXT, jumps INT,
  version TEXT, bi INT, easy INT, wind_angle REAL, wind_strength REAL, refused INT DEFAULT 0,
  PRIMARY KEY(uid, cid, hid, refused));
-- The global chat.
CREATE TABLE IF NOT EXISTS chat(id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, name TEXT, content TEXT, at INT);
-- The online hills, their votes and the reports of faulty hills; an index for each order of the pages.
CREATE TABLE IF NOT EXISTS hills(id INTEGER PRIMARY KEY, name TEXT, creator_uid TEXT, creator_name TEXT, k_point INT,
  hs INT, version REAL, xml TEXT, downloads INT DEFAULT 0, reports INT DEFAULT 0, created_at INT, deleted_at INT,
  ups INT DEFAULT 0, downs INT DEFAULT 0, rating REAL DEFAULT 0);
CREATE INDEX IF NOT EXISTS hills_best ON hills(rating DESC, id DESC) WHERE deleted_at IS NULL;
CREATE INDEX IF NOT EXISTS hills_new ON hills(created_at DESC, id DESC) WHERE deleted_at IS NULL;
CREATE INDEX IF NOT EXISTS hills_downloaded ON hills(downloads DESC, id DESC) WHERE deleted_at IS NULL;
CREATE INDEX IF NOT EXISTS hills_creator ON hills(creator_uid, created_at);
CREATE TABLE IF NOT EXISTS hill_votes(hill_id INT, uid TEXT, vote INT CHECK(vote IN (-1, 0, 1)), PRIMARY KEY(hill_id, uid));
CREATE INDEX IF NOT EXISTS hill_votes_of_player ON hill_votes(uid, vote);
CREATE TABLE IF NOT EXISTS hill_reports(id INTEGER PRIMARY KEY, uid TEXT, name TEXT, xml TEXT, at INT);
-- The asset store's shelf, newest first by author or for everyone.
CREATE TABLE IF NOT EXISTS assets(id INTEGER PRIMARY KEY, type INT, name TEXT, descr TEXT, author_uid TEXT,
  author_name TEXT, data TEXT, downloads INT DEFAULT 0, at INT);
CREATE INDEX IF NOT EXISTS assets_new ON assets(at DESC, id DESC);
CREATE INDEX IF NOT EXISTS assets_author ON assets(author_uid, at DESC);
-- Custom tournaments: the creator's uploaded form with the columns the clock and the checks read,
-- the hill of each competition, the players who joined, their bought attempts and best results.
-- The clock derives the state from start_utc and the durations on the server's own time.
CREATE TABLE IF NOT EXISTS tournaments(tid INTEGER PRIMARY KEY, creator_uid TEXT, creator_name TEXT, form_json TEXT,
  name TEXT, password TEXT, start_utc INT, sc_dur INT, sc_break INT, c_count INT, works_from TEXT, works_to TEXT,
  tickets INT, join_fee INT, join_fee_base INT, attempts_free INT, attempts_paid INT, attempt_cost INT,
  attempt_quant INT, trial_jumps INT, r_min_level INT, r_max_level INT, r_min_rating INT, r_max_rating INT,
  prize_pool INT, ctc TEXT, season_id INT DEFAULT 0, payment_id INT, is_cup INT DEFAULT 0, tid_prev INT DEFAULT 0,
  tid_next INT DEFAULT 0, paid_out_cids INT DEFAULT 0, finished_at INT, created_at INT);
CREATE TABLE IF NOT EXISTS tc_hills(tid INT, hid INT, hill_uid TEXT, name TEXT, hs INT, creator_name TEXT,
  creator_uid TEXT, xml TEXT, PRIMARY KEY(tid, hid));
CREATE TABLE IF NOT EXISTS tc_players(tid INT, uid TEXT, name TEXT, joined_at INT, fee INT, payment_id INT,
  PRIMARY KEY(tid, uid));
CREATE TABLE IF NOT EXISTS tc_attempts(tid INT, cid INT, uid TEXT, paid_bought INT DEFAULT 0, PRIMARY KEY(tid, cid, uid));
CREATE TABLE IF NOT EXISTS tc_results(tid INT, cid INT, uid TEXT, name TEXT, nation INT, level REAL, rating REAL,
  m1 REAL, m2 REAL, score REAL, attempts INT, bi INT, at INT, PRIMARY KEY(tid, cid, uid));
)sql";
// clang-format on

}  // namespace

// The statements run in the order of the text, so a table must stand before its indexes. Execute
// throws DatabaseError at the first failure and opens no transaction itself; Database's
// constructor calls this inside one, which undoes the tables already made. Columns declared
// INTEGER PRIMARY KEY are the row id, so an insert that leaves them out gets a number that
// LastInsertId returns. The chat's AUTOINCREMENT also keeps the ids of deleted rows from being
// given out again, so a newer message has a higher id.
void CreateTables(Connection& db) { db.Execute(Tables); }

}  // namespace LocalServer
