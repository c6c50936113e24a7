#include "engine/store/store.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/crypto/crypto.h"
#include "engine/store/adler32.h"
#include "engine/store/folder_lock.h"
#include "engine/store/page_rows.h"

#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t CipherKeySize = 32;
// Texts longer than this are stored compressed in a table of their own and read when asked for,
// not at opening: a venue is hundreds of kilobytes, every setting a few bytes.
constexpr int LongestLoadedValue = 4096;
// What sealing adds to a value: its nonce and its tag.
constexpr int SealSize = 12 + 16;
// The settings' sealed bytes are kept in blocks of this size (Store::sealed_): a few dozen
// settings fill one, and each stays well below what the allocator takes fresh from the system.
constexpr size_t SealedBlockSize = 16 * 1024;

// The type column: how the deciphered text of a value reads back. The first four are the
// positions of the types in Store's value variant, so a value's index is its stored type. A long
// text is stored compressed (a venue shrinks about 80 times), which keeps the database, and the
// integrity check at every opening, small however many venues the player makes.
enum StoredType { STORED_INT = 0, STORED_FLOAT = 1, STORED_STRING = 2, STORED_BOOL = 3, STORED_COMPRESSED_STRING = 4 };

// Settings live in "prefs" and long texts in "texts", with the same columns. Builds before the texts had
// a table of their own kept them in "prefs"; the first opening by a later build moves them.
constexpr const char* ValuesTable = "prefs";
constexpr const char* TextsTable = "texts";
constexpr const char* Tables[] = {ValuesTable, TextsTable};
// Where the settings stand while they move to a table of today's shape (Store::MoveToCurrentTables).
constexpr const char* ValuesBeforeMove = "prefs_before_move";

// The settings, a few hundred small rows read whole at every opening, are kept ordered by their key
// itself, with no key index beside them that the opening's check would match every row against.
// The long texts, tens of kilobytes each, keep numbered rows and a key index, which lists and finds
// them without reading them.
std::string CreateSql(const char* table) {
    const std::string create =
        "CREATE TABLE IF NOT EXISTS " + std::string(table) + " (key TEXT PRIMARY KEY, type INTEGER, value BLOB)";
    return table == ValuesTable ? create + " WITHOUT ROWID" : create;
}

// A stored row that holds a long text, told by its type and the size of its sealed value, in SQL
// over a row's columns and in C++.
const std::string LongTextRow = "(type = " + std::to_string(STORED_COMPRESSED_STRING) +
                                " OR (type = " + std::to_string(STORED_STRING) + " AND length(value) > " +
                                std::to_string(LongestLoadedValue + SealSize) + "))";
bool IsLongTextRow(int type, size_t sealedSize) {
    return type == STORED_COMPRESSED_STRING ||
           (type == STORED_STRING && sealedSize > static_cast<size_t>(LongestLoadedValue + SealSize));
}

Store* current = nullptr;

struct StatementFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
}

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// A name beside `path` that is not taken yet: path.damaged-<timestamp>, with a counter if needed.
fs::path DamagedName(const fs::path& path) {
    std::string base = path.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    std::error_code error;
    for (int n = 2; fs::exists(candidate, error); ++n) candidate = base + "-" + FormatInt(n);
    return candidate;
}

bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The key in the file at `keyPath`, if it is one: exactly the key's size.
std::optional<Bytes> ReadKeyFile(const fs::path& keyPath) {
    std::ifstream file(keyPath, std::ios::binary);
    if (!file) return std::nullopt;
    Bytes key((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (key.size() != CipherKeySize) return std::nullopt;
    return key;
}

// Moves a finished file to a name that must not exist yet: a hard link where the file system has
// them, else a rename that refuses to replace (a FAT memory card has no links). errno tells why not.
bool PlaceWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EPERM && errno != EOPNOTSUPP) return false;
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// Written whole to a private temporary and linked into place, so the key file is never seen
// half-written or readable by others, and one that is there already is never replaced: values
// may be sealed under it. The folder's lock keeps other games of today out; one found there all
// the same was made by an earlier build beside this one, and is taken as the key.
std::optional<Bytes> CreateKeyFile(const fs::path& keyPath) {
    fs::path temporary = keyPath.string() + ".tmp";
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    Bytes key = Crypto::RandomBytes(CipherKeySize);
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    const bool linked = ok && PlaceWithoutReplacing(temporary, keyPath);
    const bool keyThere = ok && !linked && errno == EEXIST;
    ::unlink(temporary.c_str());
    if (!linked) return keyThere ? ReadKeyFile(keyPath) : std::nullopt;
    SyncFolder(keyPath.parent_path());
    return key;
}

// True unless the database is known to hold no row: a file that is missing, empty, not a database
// at all or without a row in either table. Anything that cannot be told (a locked or damaged file)
// counts as holding rows, so that its values are never given up on a guess.
bool DatabaseHoldsRows(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error) && !error) return false;
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == 0 && !error) return false;
    sqlite3* database = nullptr;
    // Read-write without create: a read-only connection cannot always read a database in WAL mode.
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return true;
    }
    sqlite3_busy_timeout(database, 2000);
    bool holdsRows = false;
    for (const char* table : Tables) {
        Statement any = Prepare(database, ("SELECT 1 FROM " + std::string(table) + " LIMIT 1").c_str());
        int code = any ? sqlite3_step(any.get()) : sqlite3_extended_errcode(database) & 0xFF;
        bool empty = code == SQLITE_DONE || code == SQLITE_NOTADB ||
                     (!any && std::strstr(sqlite3_errmsg(database), "no such table"));
        if (!empty) holdsRows = true;
    }
    sqlite3_close(database);
    return holdsRows;
}

// The key, or the text of why there is none. A key that is missing, of the wrong size or no file
// at all is replaced only when there is no stored value it could decipher: otherwise those values
// would be re-keyed away without a word, when the right key file may still be put back.
std::optional<Bytes> LoadOrCreateKey(const fs::path& keyPath, const fs::path& databasePath, std::string& problem) {
    std::error_code error;
    fs::file_status status = fs::status(keyPath, error);
    if (error && status.type() != fs::file_type::not_found) {
        problem = "the key file " + keyPath.string() + " cannot be read (" + error.message() + ")";
        return std::nullopt;
    }
    std::optional<std::string> damage;
    if (status.type() == fs::file_type::not_found) {
        damage = "is missing";
    } else if (status.type() != fs::file_type::regular) {
        problem = "the key file " + keyPath.string() + " is not a file";
        return std::nullopt;
    } else {
        std::ifstream file(keyPath, std::ios::binary);
        if (!file) {
            problem = "the key file " + keyPath.string() + " cannot be read";
            return std::nullopt;
        }
        Bytes key((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (key.size() == CipherKeySize) return key;
        damage = "is damaged (" + FormatInt(static_cast<int64_t>(key.size())) + " bytes)";
    }
    if (DatabaseHoldsRows(databasePath)) {
        problem = "the key file " + keyPath.string() + " " + *damage + " while " + databasePath.string() +
                  " holds stored values; they are kept there untouched for recovery";
        return std::nullopt;
    }
    if (status.type() == fs::file_type::regular) {
        fs::path aside = DamagedName(keyPath);
        Log::Error("Store: the key file " + keyPath.string() + " " + *damage +
                   " and no value needs it; moved it aside to " + aside.string() + " and made a new key");
        fs::rename(keyPath, aside, error);
        if (error) {
            problem = "the damaged key file " + keyPath.string() + " cannot be moved aside (" + error.message() + ")";
            return std::nullopt;
        }
    }
    std::optional<Bytes> key = CreateKeyFile(keyPath);
    if (!key) problem = "the key file " + keyPath.string() + " cannot be created";
    return key;
}

enum class OpenResult { OK, DAMAGED, FAILED, UNDER_ANOTHER_KEY };

// Damage is told apart from other failures (a locked or unreadable file), which must not cost the
// player's data.
OpenResult Failure(sqlite3* database, int code, std::string& reason) {
    reason = sqlite3_errmsg(database);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::DAMAGED : OpenResult::FAILED;
}

int LastError(sqlite3* database) { return sqlite3_extended_errcode(database) & 0xFF; }

// How a table stands in the database: missing, as numbered rows with a key index beside them, or
// ordered by key itself.
enum class TableShape { ABSENT, WITH_KEY_INDEX, KEY_ORDERED };

// SQLITE_OK with the shape of `table`, else the error.
int FindTable(sqlite3* database, const char* table, TableShape& shape) {
    Statement find = Prepare(database, "SELECT type FROM sqlite_schema WHERE tbl_name = ?1");
    if (!find) return LastError(database);
    sqlite3_bind_text(find.get(), 1, table, -1, SQLITE_STATIC);
    bool exists = false;
    bool keyIndex = false;
    int step;
    while ((step = sqlite3_step(find.get())) == SQLITE_ROW) {
        auto* type = reinterpret_cast<const char*>(sqlite3_column_text(find.get(), 0));
        exists = exists || (type && std::strcmp(type, "table") == 0);
        keyIndex = keyIndex || (type && std::strcmp(type, "index") == 0);
    }
    if (step != SQLITE_DONE) return LastError(database);
    shape = !exists ? TableShape::ABSENT : keyIndex ? TableShape::WITH_KEY_INDEX : TableShape::KEY_ORDERED;
    return SQLITE_OK;
}

// KEY_ORDERED_VALUES checks the settings' table as SCHEMA_AND_VALUES does but for one thing, the
// order of its rows by key: SQLite's check weighs every row's key against the one before it as a
// record, which cost more than the rest of the check of a row, while the opening's read of the
// settings meets every key in that order anyway and weighs it for a fraction of that (Store::Load).
enum class CheckScope { SCHEMA, SCHEMA_AND_VALUES, SCHEMA_AND_KEY_ORDERED_VALUES, WHOLE_FILE };

// An opening checks the schema with the list of free pages, and the settings' table, but not the
// long texts' table: its pages are most of the file, and walking them made every opening slower by
// each venue stored. A long text is checked by its seal when it is read, and damage met in its
// table has the whole file checked then (Store::Save).
OpenResult CheckIntegrity(sqlite3* database, CheckScope scope, std::string& reason) {
    std::vector<std::string> checks;
    if (scope == CheckScope::WHOLE_FILE) {
        checks.emplace_back("PRAGMA integrity_check");
    } else {
        checks.emplace_back("PRAGMA integrity_check(sqlite_schema)");
        // quick_check makes every check integrity_check makes of a table ordered by key but that of
        // its order; of numbered rows it would leave out their key index.
        if (scope == CheckScope::SCHEMA_AND_VALUES)
            checks.push_back("PRAGMA integrity_check(" + std::string(ValuesTable) + ")");
        else if (scope == CheckScope::SCHEMA_AND_KEY_ORDERED_VALUES)
            checks.push_back("PRAGMA quick_check(" + std::string(ValuesTable) + ")");
    }
    for (const std::string& sql : checks) {
        Statement check = Prepare(database, sql.c_str());
        if (!check) return Failure(database, LastError(database), reason);
        int step = sqlite3_step(check.get());
        if (step != SQLITE_ROW)
            return Failure(database, step == SQLITE_DONE ? SQLITE_CORRUPT : LastError(database), reason);
        auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::strcmp(verdict, "ok") != 0) {
            reason = verdict ? verdict : "integrity check failed";
            return OpenResult::DAMAGED;
        }
    }
    return OpenResult::OK;
}

// Moves every committed page of the write-ahead log into the file and empties the log. A save that
// filled the disk before its commit, or a game killed after one, leaves the log at the size it
// grew to, which SQLite keeps for reuse: on a full disk it would hold that room at every start.
void EmptyLog(sqlite3* database) {
    sqlite3_wal_checkpoint_v2(database, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// Opens the database, checks it and readies it for the store. The long texts' table is not made
// here but by the first save, after the settings it writes, so that it never sits between the
// settings' first pages.
OpenResult OpenDatabase(const fs::path& path, sqlite3*& database, std::string& reason) {
    database = nullptr;
    // One thread at a time uses a store, so its connection needs no locking of its own.
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        reason = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        database = nullptr;
        return OpenResult::FAILED;
    }
    sqlite3_busy_timeout(database, 2000);
    auto fail = [&](int code) { return Failure(database, code, reason); };
    // Pages are read into SQLite's own cache, not mapped: a mapping is made afresh at every opening
    // and faults on each page the check touches, and the settings' pages lie scattered among the
    // long texts', so each venue stored made opening slower.
    if (!Execute(database, "PRAGMA mmap_size=0")) return fail(LastError(database));
    TableShape values = TableShape::ABSENT;
    if (int found = FindTable(database, ValuesTable, values); found != SQLITE_OK) return fail(found);
    const CheckScope scope = values == TableShape::ABSENT        ? CheckScope::SCHEMA
                             : values == TableShape::KEY_ORDERED ? CheckScope::SCHEMA_AND_KEY_ORDERED_VALUES
                                                                 : CheckScope::SCHEMA_AND_VALUES;
    if (OpenResult checked = CheckIntegrity(database, scope, reason); checked != OpenResult::OK) return checked;
    Statement mode = Prepare(database, "PRAGMA journal_mode=WAL");
    if (!mode) return fail(LastError(database));
    if (sqlite3_step(mode.get()) != SQLITE_ROW) return fail(LastError(database));
    auto* journal = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (!journal || std::strcmp(journal, "wal") != 0) {
        reason = "the database does not take write-ahead logging";
        return OpenResult::FAILED;
    }
    mode.reset();
    // FULL: a saved write survives a power cut too, not only a crash of the game.
    if (!Execute(database, "PRAGMA synchronous=FULL")) return fail(LastError(database));
    // A log that a large save grew is cut back to this once its pages are in the file.
    if (!Execute(database, "PRAGMA journal_size_limit=4194304")) return fail(LastError(database));
    EmptyLog(database);
    if (!Execute(database, CreateSql(ValuesTable).c_str())) return fail(LastError(database));
    return OpenResult::OK;
}

// A stored row as it is on disk: the value stays sealed under the key it was written with.
struct SealedRow {
    std::string key;
    int type = 0;
    Bytes sealed;
};

struct Salvage {
    std::vector<SealedRow> rows;
    // Rows known to exist (read, or named by a key index) that could not be read or deciphered,
    // by key where a key is known.
    int lost = 0;
    std::vector<std::string> lostKeys;
    // Whether some part of a table could be neither walked nor read page by page, so that more
    // rows may be lost.
    bool incomplete = false;
    // Rows read, whether or not they deciphered: when not one of them does, they were sealed under
    // another key.
    int read = 0;
};

bool Deciphers(const Bytes& cipherKey, int type, const Bytes& sealed);

std::optional<SealedRow> ReadRow(sqlite3_stmt* statement, int firstColumn) {
    auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(statement, firstColumn));
    if (!keyText) return std::nullopt;
    auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(statement, firstColumn + 2));
    SealedRow row{keyText, sqlite3_column_int(statement, firstColumn + 1),
                  Bytes(blob, blob + sqlite3_column_bytes(statement, firstColumn + 2))};
    return row;
}

// What the salvage of a damaged database has found so far, by key: a row that does not decipher
// keeps its key, with no value.
struct SalvageFinds {
    std::map<std::string, std::optional<SealedRow>, std::less<>> rows;
    // Keys a key index names whose rows have not been read.
    std::set<std::string, std::less<>> unread;
    bool settingsWalked = true;
    bool otherTablesWalked = true;

    void Keep(const Bytes& cipherKey, SealedRow row) {
        if (rows.contains(row.key)) return;
        unread.erase(row.key);
        std::string key = row.key;
        const bool deciphers = Deciphers(cipherKey, row.type, row.sealed);
        rows.emplace(std::move(key), deciphers ? std::optional<SealedRow>(std::move(row)) : std::nullopt);
    }
};

// Every row SQLite can still read. Each table is walked in order until the damage stops it, then
// from its other end back to the damage, which reaches the rows past a damaged page of a table
// ordered by key. A key index, stored apart from its table, then names the rows still missing, and
// each is looked up alone.
void SalvageBySql(sqlite3* database, const Bytes& cipherKey, SalvageFinds& finds) {
    for (const char* table : Tables) {
        TableShape shape = TableShape::ABSENT;
        if (FindTable(database, table, shape) == SQLITE_OK && shape == TableShape::ABSENT) continue;
        const std::string from = std::string(" FROM ") + table;
        bool walkedWhole = false;
        for (const char* order : {" NOT INDEXED", " ORDER BY key DESC"}) {
            if (walkedWhole) break;
            if (Statement scan = Prepare(database, ("SELECT key, type, value" + from + order).c_str())) {
                int step;
                while ((step = sqlite3_step(scan.get())) == SQLITE_ROW)
                    if (std::optional<SealedRow> row = ReadRow(scan.get(), 0)) finds.Keep(cipherKey, std::move(*row));
                walkedWhole = step == SQLITE_DONE;
            }
        }
        bool named = false;
        if (Statement names = Prepare(database, ("SELECT key" + from + " ORDER BY key").c_str())) {
            int step;
            while ((step = sqlite3_step(names.get())) == SQLITE_ROW) {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(names.get(), 0));
                if (text && !finds.rows.contains(text)) finds.unread.emplace(text);
            }
            named = step == SQLITE_DONE;
        }
        // Every row a complete key index names is accounted for, read or not.
        const bool accounted = walkedWhole || named;
        (table == ValuesTable ? finds.settingsWalked : finds.otherTablesWalked) &= accounted;
        Statement lookup = Prepare(database, ("SELECT key, type, value" + from + " WHERE key = ?1").c_str());
        const std::vector<std::string> missing(finds.unread.begin(), finds.unread.end());
        for (const std::string& name : missing) {
            if (!lookup) break;
            sqlite3_reset(lookup.get());
            sqlite3_bind_text(lookup.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            if (sqlite3_step(lookup.get()) != SQLITE_ROW) continue;
            std::optional<SealedRow> row = ReadRow(lookup.get(), 0);
            if (row && row->key == name) finds.Keep(cipherKey, std::move(*row));
        }
    }
}

// The rows SQLite could not reach, read from the file's pages. A table ordered by key that could
// not be walked is accounted for by its leaves: each two neighbouring leaves have one row between
// them on an interior page, so those not found are counted lost.
void SalvageByPages(sqlite3* database, const fs::path& path, const Bytes& cipherKey, SalvageFinds& finds,
                    int& dividersLost) {
    // Pages still in the write-ahead log go to the file first, so that the file holds every row.
    EmptyLog(database);
    PageRows pages = ReadPageRows(path);
    for (PageRow& row : pages.rows)
        finds.Keep(cipherKey, SealedRow{std::move(row.key), row.type, std::move(row.value)});
    if (finds.settingsWalked || pages.keyOrderedLeaves == 0) return;
    const int dividers = pages.keyOrderedLeaves - 1;
    // Fewer dividers than were found means a leaf of its own was lost, with rows no one can count.
    if (dividers < pages.keyOrderedInteriorRows) return;
    dividersLost = dividers - pages.keyOrderedInteriorRows;
    finds.settingsWalked = true;
}

// Every row of a damaged database that can still be read and deciphered, through SQLite and then
// page by page.
Salvage SalvageRows(sqlite3* database, const fs::path& path, const Bytes& cipherKey) {
    SalvageFinds finds;
    SalvageBySql(database, cipherKey, finds);
    int dividersLost = 0;
    SalvageByPages(database, path, cipherKey, finds, dividersLost);
    Salvage salvage;
    salvage.read = static_cast<int>(finds.rows.size());
    for (auto& [key, row] : finds.rows) {
        if (row) {
            salvage.rows.push_back(std::move(*row));
        } else {
            salvage.lostKeys.push_back(key);
        }
    }
    salvage.lostKeys.insert(salvage.lostKeys.end(), finds.unread.begin(), finds.unread.end());
    std::sort(salvage.lostKeys.begin(), salvage.lostKeys.end());
    salvage.lost = static_cast<int>(salvage.lostKeys.size()) + dividersLost;
    salvage.incomplete = !finds.settingsWalked || !finds.otherTablesWalked;
    return salvage;
}

std::string UpsertSql(const char* table) {
    return "INSERT OR REPLACE INTO " + std::string(table) + " (key, type, value) VALUES (?1, ?2, ?3)";
}

std::string DeleteSql(const char* table) { return "DELETE FROM " + std::string(table) + " WHERE key = ?1"; }

// One step of an upsert (with its sealed value) or a delete (without).
bool Write(sqlite3_stmt* statement, std::string_view key, int type, const Bytes* sealed) {
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sealed) {
        sqlite3_bind_int(statement, 2, type);
        sqlite3_bind_blob(statement, 3, sealed->data(), static_cast<int>(sealed->size()), SQLITE_STATIC);
    }
    return sqlite3_step(statement) == SQLITE_DONE;
}

// The settings first, then the long texts' table and its rows (see OpenDatabase).
bool CopyRows(sqlite3* database, const std::vector<SealedRow>& rows) {
    if (!Execute(database, "BEGIN IMMEDIATE")) return false;
    Statement insertValue = Prepare(database, UpsertSql(ValuesTable).c_str());
    bool ok = insertValue != nullptr;
    for (size_t i = 0; ok && i < rows.size(); ++i)
        if (!IsLongTextRow(rows[i].type, rows[i].sealed.size()))
            ok = Write(insertValue.get(), rows[i].key, rows[i].type, &rows[i].sealed);
    Statement insertText = ok && Execute(database, CreateSql(TextsTable).c_str())
                               ? Prepare(database, UpsertSql(TextsTable).c_str())
                               : nullptr;
    ok = insertText != nullptr;
    for (size_t i = 0; ok && i < rows.size(); ++i)
        if (IsLongTextRow(rows[i].type, rows[i].sealed.size()))
            ok = Write(insertText.get(), rows[i].key, rows[i].type, &rows[i].sealed);
    insertValue.reset();
    insertText.reset();
    if (ok && Execute(database, "COMMIT")) return true;
    Execute(database, "ROLLBACK");
    return false;
}

void CloseDatabase(sqlite3*& database) {
    sqlite3_close(database);
    database = nullptr;
}

// The write-ahead log belongs to the damaged file: left in place it would be replayed into the
// fresh database.
bool MoveDamagedAside(const fs::path& path, const std::string& reason) {
    fs::path aside = DamagedName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("Store: the settings database " + path.string() + " is damaged (" + reason +
                   ") and cannot be moved aside (" + error.message() + "); settings are kept in memory only");
        return false;
    }
    fs::path wal = path.string() + "-wal";
    if (fs::exists(wal, error)) fs::rename(wal, aside.string() + "-wal", error);
    fs::remove(path.string() + "-shm", error);
    Log::Error("Store: the settings database " + path.string() + " is damaged (" + reason + "); moved it aside to " +
               aside.string() + " and started a fresh one");
    return true;
}

// zlib's hash table for finding repeats, as a power of two: two sizes below its default it stays
// in the cache, which makes a venue's text some 15% faster to compress, to the same size.
constexpr int CompressionMemLevel = 6;

// The text's length (4 bytes, little-endian) and its zlib stream. The room for the stream is left
// unwritten until deflate fills it: a venue shrinks about 40 times, so most of it is never touched.
// zlib packs the body raw and the stream's header and checksum are put around it here, byte for
// byte what zlib would have written: its own checksum loop was a tenth of storing a venue.
std::string Compress(const std::string& text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, CompressionMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Deflate with a 32 KiB window, and the level flags zlib gives the fastest level.
    constexpr unsigned char Header[] = {0x78, 0x01};
    constexpr size_t LengthBytes = 4, HeaderBytes = sizeof Header, ChecksumBytes = 4;
    const uLong bound = deflateBound(&stream, static_cast<uLong>(text.size()));
    auto room = std::make_unique_for_overwrite<char[]>(LengthBytes + HeaderBytes + bound + ChecksumBytes);
    const auto length = static_cast<uint32_t>(text.size());
    for (size_t i = 0; i < LengthBytes; ++i) room[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    for (size_t i = 0; i < HeaderBytes; ++i) room[LengthBytes + i] = static_cast<char>(Header[i]);
    // zlib only reads its input, though its type does not say so.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(room.get() + LengthBytes + HeaderBytes);
    stream.avail_out = static_cast<uInt>(bound);
    // With room for the bound, one call compresses the whole text.
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    deflateEnd(&stream);
    if (!finished) throw std::bad_alloc();
    const size_t end = LengthBytes + HeaderBytes + stream.total_out;
    const uint32_t checksum = Adler32(1, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    for (size_t i = 0; i < ChecksumBytes; ++i)
        room[end + i] = static_cast<char>((checksum >> (8 * (ChecksumBytes - 1 - i))) & 0xFF);
    return std::string(room.get(), end + ChecksumBytes);
}

// Every stored value is sealed, and its seal is checked before it is unpacked, so the stream's own
// checksum would only repeat that check: its body is inflated as a raw stream, which spares adding
// up a venue's megabytes once more.
std::optional<std::string> Decompress(const std::string& packed) {
    constexpr size_t LengthBytes = 4, HeaderBytes = 2;
    if (packed.size() < LengthBytes + HeaderBytes) return std::nullopt;
    uint32_t length = 0;
    for (size_t i = 0; i < LengthBytes; ++i)
        length |= static_cast<uint32_t>(static_cast<uint8_t>(packed[i])) << (8 * i);
    const auto method = static_cast<uint8_t>(packed[LengthBytes]);
    const auto flags = static_cast<uint8_t>(packed[LengthBytes + 1]);
    // Deflate with a window zlib can take, no preset dictionary, and the header's own check.
    constexpr uint8_t PresetDictionary = 0x20;
    if ((method & 0x0F) != Z_DEFLATED || (method >> 4) + 8 > MAX_WBITS || (flags & PresetDictionary) != 0 ||
        (method * 256 + flags) % 31 != 0)
        return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
    std::string text(length, '\0');
    // zlib only reads its input, though its type does not say so.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data() + LengthBytes + HeaderBytes));
    stream.avail_in = static_cast<uInt>(packed.size() - LengthBytes - HeaderBytes);
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(length);
    const int status = inflate(&stream, Z_FINISH);
    const bool whole = status == Z_STREAM_END && stream.total_out == length;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return text;
}

bool IsLongText(const std::variant<int, float, std::string, bool>& value) {
    auto* text = std::get_if<std::string>(&value);
    return text && text->size() > static_cast<size_t>(LongestLoadedValue);
}

int StoredTypeOf(const std::variant<int, float, std::string, bool>& value) {
    return IsLongText(value) ? STORED_COMPRESSED_STRING : static_cast<int>(value.index());
}

std::string EncodeValue(const std::variant<int, float, std::string, bool>& value) {
    switch (value.index()) {
    case STORED_INT: return FormatInt(std::get<int>(value));
    case STORED_FLOAT: return FormatFloat(std::get<float>(value));
    case STORED_STRING:
        return IsLongText(value) ? Compress(std::get<std::string>(value)) : std::get<std::string>(value);
    default: return std::get<bool>(value) ? "1" : "0";
    }
}

std::optional<std::variant<int, float, std::string, bool>> DecodeValue(int type, std::string text) {
    switch (type) {
    case STORED_INT: {
        auto value = ParseInt(text);
        if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(*value);
    }
    case STORED_FLOAT: {
        auto value = ParseFloat(text);
        if (!value) return std::nullopt;
        return *value;
    }
    case STORED_STRING: return text;
    case STORED_COMPRESSED_STRING: {
        std::optional<std::string> unpacked = Decompress(text);
        if (!unpacked) return std::nullopt;
        return std::move(*unpacked);
    }
    case STORED_BOOL:
        if (text == "1") return true;
        if (text == "0") return false;
        return std::nullopt;
    default: return std::nullopt;
    }
}

// Floats by their bits, so that -0 replaces 0 and a NaN replaces a NaN.
bool SameValue(const std::variant<int, float, std::string, bool>& a,
               const std::variant<int, float, std::string, bool>& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

bool Deciphers(const Bytes& cipherKey, int type, const Bytes& sealed) {
    std::optional<std::string> text = Crypto::AesGcmOpen(cipherKey, sealed);
    return text && DecodeValue(type, std::move(*text));
}

// Moves a damaged database aside and starts a fresh one in its place with every row that can still
// be read, each into its table; `problem` then tells the player what was kept, and `lostKeys` gains
// the keys of the values known lost. A key not yet proven by the store's values opens none of the
// rows read when they were sealed under another: the files are left as they are (UNDER_ANOTHER_KEY),
// since moving them aside would start a store under the wrong key.
OpenResult ReplaceDamaged(const fs::path& path, sqlite3*& database, const Bytes& cipherKey, bool keyProven,
                          std::string& reason, std::string& problem, std::vector<std::string>& lostKeys) {
    // Read before the file is moved aside; the rows keep their seal, so the key stays.
    Salvage salvage = SalvageRows(database, path, cipherKey);
    CloseDatabase(database);
    if (!keyProven && salvage.read > 0 && salvage.rows.empty()) return OpenResult::UNDER_ANOTHER_KEY;
    if (!MoveDamagedAside(path, reason)) return OpenResult::DAMAGED;
    OpenResult result = OpenDatabase(path, database, reason);
    if (result != OpenResult::OK) return result;
    if (!CopyRows(database, salvage.rows)) {
        reason = "the values read from the damaged file cannot be stored again";
        return OpenResult::FAILED;
    }
    problem = "The settings were damaged: " + FormatInt(static_cast<int64_t>(salvage.rows.size())) +
              " stored values were kept";
    if (salvage.lost > 0) problem += ", " + FormatInt(salvage.lost) + " could not be read";
    if (salvage.incomplete) problem += (salvage.lost > 0 ? " and" : ",") + std::string(" some may be lost");
    problem += ".";
    lostKeys.insert(lostKeys.end(), salvage.lostKeys.begin(), salvage.lostKeys.end());
    return OpenResult::OK;
}

// Closes a database that could not be opened for good; the problem the player is told.
std::string MemoryOnly(const fs::path& path, sqlite3*& database, const std::string& reason) {
    CloseDatabase(database);
    return "The settings cannot be saved: the settings database " + path.string() + " cannot be opened (" + reason +
           "). This run keeps them in memory only.";
}

}  // namespace

std::unique_ptr<Store> Store::Open(const fs::path& folder) {
    // An empty folder would put the files wherever the game was started from.
    SKIJUMP_ASSERT(!folder.empty());
    std::error_code error;
    fs::create_directories(folder, error);
    fs::path keyPath = folder / "store.key";
    fs::path databasePath = folder / "store.db";

    // Taken before the key is read or made: a game started beside this one would otherwise make a
    // key of its own, and one of the two keys would be left beside values sealed under the other.
    std::string lockProblem;
    std::shared_ptr<FolderLock> lock = FolderLock::Take(folder, lockProblem);
    if (!lock) return InMemory(lockProblem);
    std::string keyProblem;
    std::optional<Bytes> key = LoadOrCreateKey(keyPath, databasePath, keyProblem);
    if (!key) return InMemory(keyProblem);

    sqlite3* database = nullptr;
    std::string reason;
    std::string problem;
    std::vector<std::string> lostKeys;
    OpenResult result = OpenDatabase(databasePath, database, reason);
    if (result == OpenResult::DAMAGED)
        result = ReplaceDamaged(databasePath, database, *key, false, reason, problem, lostKeys);
    if (result == OpenResult::UNDER_ANOTHER_KEY)
        return InMemory("the key file " + keyPath.string() + " opens none of the values stored in the damaged " +
                        databasePath.string() + "; they are kept there untouched for recovery");
    if (result != OpenResult::OK) problem = MemoryOnly(databasePath, database, reason);
    if (!problem.empty()) Log::Error("Store: " + problem);
    std::unique_ptr<Store> store(new Store(database, std::move(*key)));
    store->lostKeys_ = std::move(lostKeys);
    store->folderLock_ = std::move(lock);
    store->problem_ = std::move(problem);
    const Loaded loaded = store->Load();
    // As a key file that is missing: a key of the right size may still be another install's, or
    // one put back from the wrong copy, and the right one may still come back.
    if (loaded == Loaded::UNDER_ANOTHER_KEY) {
        store.reset();
        return InMemory("the key file " + keyPath.string() + " opens none of the values stored in " +
                        databasePath.string() + "; they are kept there untouched for recovery");
    }
    // Settings out of the order of their keys are damage the opening's check left to this read of
    // them, and are met as the check meets damage: the whole file is checked and replaced.
    if (loaded == Loaded::OUT_OF_KEY_ORDER && store->MendDamage()) {
        store->sealedSettings_.clear();
        store->sealed_.clear();
        store->Load();
    }
    return store;
}

std::unique_ptr<Store> Store::InMemory(const std::string& problem) {
    std::unique_ptr<Store> store(new Store(nullptr, Crypto::RandomBytes(CipherKeySize)));
    store->problem_ = "The settings cannot be saved: " + problem + ". This run keeps them in memory only.";
    Log::Error("Store: " + store->problem_);
    return store;
}

Store& Store::Current() {
    if (!current) {
        std::fprintf(stderr, "Store::Current(): no settings store was set (Store::SetCurrent) before it was used\n");
        std::abort();
    }
    return *current;
}

void Store::SetCurrent(Store* store) { current = store; }

Store::Store(sqlite3* database, std::vector<uint8_t> cipherKey)
    : database_(database), cipherKey_(std::move(cipherKey)) {}

Store::~Store() {
    Save();
    if (current == this) current = nullptr;
    sqlite3_close(database_);
}

void Store::FindTextsTable() {
    TableShape texts = TableShape::ABSENT;
    textsTable_ = database_ && FindTable(database_, TextsTable, texts) == SQLITE_OK && texts != TableShape::ABSENT;
}

// What the opening's read of the settings has met so far. A table ordered by key reads in key
// order; one that has not moved to that shape yet, in the order its rows were written. Each key is
// weighed against the one before it as it is read, so that keys in order, the rule, cost no second
// pass.
struct Store::SettingsRead {
    explicit SettingsRead(Store& reader) : store(reader) {}

    Store& store;
    bool inKeyOrder = true;
    bool keysRepeat = false;
    bool textsAmongValues = false;
    size_t rows = 0;
    bool previousKeyIsText = true;
    bool previousLongText = false;
    std::string previousLongTextKey;
    // Thrown while SQLite called in, and thrown again once it has returned.
    std::exception_ptr failure;
    // Where the next setting's bytes go in the last block of `sealed_`, and the room left there.
    uint8_t* room = nullptr;
    size_t roomLeft = 0;

    void Take(sqlite3_value** columns);
};

void Store::SettingsRead::Take(sqlite3_value** columns) {
    // SQLite orders a key stored as bytes after every text; only damage stores one so.
    const bool keyIsText = sqlite3_value_type(columns[0]) == SQLITE_TEXT;
    auto* keyText = reinterpret_cast<const char*>(sqlite3_value_text(columns[0]));
    // By its length, as SQLite weighs it, not up to a zero byte it may hold.
    const std::string_view key = keyText ? std::string_view(keyText, sqlite3_value_bytes(columns[0])) : "";
    const int type = sqlite3_value_int(columns[1]);
    auto* blob = static_cast<const uint8_t*>(sqlite3_value_blob(columns[2]));
    const auto size = static_cast<size_t>(sqlite3_value_bytes(columns[2]));
    if (rows++ > 0) {
        const std::string_view previous =
            previousLongText ? std::string_view(previousLongTextKey) : store.KeyOf(store.sealedSettings_.back());
        const int order = previousKeyIsText != keyIsText ? (keyIsText ? 1 : -1) : previous.compare(key);
        inKeyOrder = inKeyOrder && order <= 0;
        keysRepeat = keysRepeat || order == 0;
    }
    previousKeyIsText = keyIsText;
    // Only a store written before long texts had a table of their own keeps one here.
    previousLongText = IsLongTextRow(type, size);
    if (previousLongText) {
        previousLongTextKey = key;
        store.unread_.emplace(key);
        textsAmongValues = true;
        return;
    }
    const size_t needed = key.size() + size;
    if (roomLeft < needed) {
        const size_t blockSize = std::max(needed, SealedBlockSize);
        store.sealed_.push_back(std::make_unique_for_overwrite<uint8_t[]>(blockSize));
        room = store.sealed_.back().get();
        roomLeft = blockSize;
    }
    if (!key.empty()) std::memcpy(room, key.data(), key.size());
    if (size > 0) std::memcpy(room + key.size(), blob, size);
    store.sealedSettings_.push_back({.key = room,
                                     .keySize = static_cast<uint32_t>(key.size()),
                                     .sealedSize = static_cast<uint32_t>(size),
                                     .storedType = type});
    room += needed;
    roomLeft -= needed;
}

Store::Loaded Store::Load() {
    if (!database_) return Loaded::READ;
    TableShape values = TableShape::ABSENT;
    const bool keyIndexed =
        FindTable(database_, ValuesTable, values) == SQLITE_OK && values == TableShape::WITH_KEY_INDEX;
    FindTextsTable();
    SettingsRead read(*this);
    opener_ = std::make_unique<Crypto::AesGcmOpener>(cipherKey_);
    {
        // Every row reaches SettingsRead::Take as the arguments of one function over the whole
        // table, within a single step: a step and a call for each column of each row cost about
        // twice what SQLite's own walk over the rows costs.
        constexpr const char* TakeRow = "store_take_setting";
        const auto take = [](sqlite3_context* context, int, sqlite3_value** columns) {
            auto& reading = *static_cast<SettingsRead*>(sqlite3_user_data(context));
            if (reading.failure) return;
            try {
                reading.Take(columns);
            } catch (...) {
                reading.failure = std::current_exception();
            }
        };
        const auto done = [](sqlite3_context* context) { sqlite3_result_null(context); };
        Statement select = sqlite3_create_function_v2(database_, TakeRow, 3, SQLITE_UTF8 | SQLITE_DIRECTONLY, &read,
                                                      nullptr, take, done, nullptr) == SQLITE_OK
                               ? Prepare(database_, ("SELECT " + std::string(TakeRow) + "(key, type, value) FROM " +
                                                     std::string(ValuesTable))
                                                        .c_str())
                               : nullptr;
        const bool prepared = select != nullptr;
        if (!prepared) Log::Error(std::string("Store: cannot read the settings: ") + sqlite3_errmsg(database_));
        int step = SQLITE_DONE;
        while (prepared && (step = sqlite3_step(select.get())) == SQLITE_ROW) {}
        if (step != SQLITE_DONE)
            Log::Error(std::string("Store: reading the settings stopped early: ") + sqlite3_errmsg(database_));
        select.reset();
        sqlite3_create_function_v2(database_, TakeRow, 3, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
        if (read.failure) std::rethrow_exception(read.failure);
        if (!prepared) return Loaded::READ;
    }
    const auto byKey = [&](const SealedSetting& a, const SealedSetting& b) { return KeyOf(a) < KeyOf(b); };
    if (!read.inKeyOrder) std::stable_sort(sealedSettings_.begin(), sealedSettings_.end(), byKey);
    // Of two rows under one key the later one holds: the earlier goes, so that a search by key
    // meets the one that holds.
    if (!read.inKeyOrder || read.keysRepeat) {
        size_t kept = 0;
        for (size_t i = 0; i < sealedSettings_.size(); ++i)
            if (i + 1 == sealedSettings_.size() || KeyOf(sealedSettings_[i]) != KeyOf(sealedSettings_[i + 1]))
                sealedSettings_[kept++] = sealedSettings_[i];
        sealedSettings_.resize(kept);
    }
    if (!KeyOpensStoredValues()) return Loaded::UNDER_ANOTHER_KEY;
    // The check at opening left the order of a table ordered by key to this read.
    if (values == TableShape::KEY_ORDERED && (!read.inKeyOrder || read.keysRepeat)) {
        Log::Error("Store: the settings are not in the order of their keys");
        return Loaded::OUT_OF_KEY_ORDER;
    }
    if (keyIndexed || read.textsAmongValues) MoveToCurrentTables();
    return Loaded::READ;
}

// A value sealed under another key never opens. So a store with a value that opens has the right
// key (one that does not open beside it is damage, and reads as absent alone), and a store none of
// whose values opens was written under another key. With the right key the first setting opens.
bool Store::KeyOpensStoredValues() const {
    for (const SealedSetting& setting : sealedSettings_)
        if (opener_->Open(std::span(setting.key + setting.keySize, setting.sealedSize))) return true;
    // A store of long texts alone, or one whose every setting failed: its first long text tells.
    std::string sql = "SELECT value FROM " + std::string(ValuesTable) + " WHERE " + LongTextRow;
    if (textsTable_) sql = "SELECT value FROM " + std::string(TextsTable) + " UNION ALL " + sql;
    Statement first = Prepare(database_, (sql + " LIMIT 1").c_str());
    if (!first || sqlite3_step(first.get()) != SQLITE_ROW) return sealedSettings_.empty();
    auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(first.get(), 0));
    return opener_->Open(std::span(blob, static_cast<size_t>(sqlite3_column_bytes(first.get(), 0)))).has_value();
}

void Store::ListTextKeys() const {
    if (textKeysListed_ || !database_) return;
    textKeysListed_ = true;
    // Every stored key is to go at the next save.
    if (pendingDeleteAll_ || !textsTable_) return;
    // Read from the key index, which holds dozens of keys a page, not from the texts' own rows.
    Statement select = Prepare(database_, ("SELECT key FROM " + std::string(TextsTable)).c_str());
    int step = select ? SQLITE_ROW : LastError(database_);
    while (select && (step = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string_view key = keyText ? keyText : "";
        // A pending write or delete of the key takes the stored text's place.
        if (!pending_.contains(key)) unread_.emplace(key);
    }
    if (step == SQLITE_DONE) return;
    Log::Error(std::string("Store: reading the keys of the long texts stopped early: ") + sqlite3_errmsg(database_));
    damageSeen_ = damageSeen_ || LastError(database_) == SQLITE_CORRUPT;
}

bool Store::LongTextStored(std::string_view key) const {
    if (!textsTable_) return false;
    Statement lookup = Prepare(database_, ("SELECT 1 FROM " + std::string(TextsTable) + " WHERE key = ?1").c_str());
    if (lookup) sqlite3_bind_text(lookup.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int step = lookup ? sqlite3_step(lookup.get()) : LastError(database_);
    if (step == SQLITE_ROW) return true;
    if (step == SQLITE_DONE) {
        notLongTexts_.emplace(key);
    } else {
        Log::Error("Store: the stored value of \"" + std::string(key) +
                   "\" cannot be looked up: " + sqlite3_errmsg(database_));
        damageSeen_ = damageSeen_ || LastError(database_) == SQLITE_CORRUPT;
    }
    return false;
}

// Settings kept as numbered rows with a key index (by builds before they were ordered by key) and
// long texts kept among them (by builds before the texts had a table of their own) move to the
// tables of today in one transaction, so a crash leaves every row where it was; if the move fails
// (a full disk), they stay where they are, are read from there, and the next opening tries again.
void Store::MoveToCurrentTables() {
    const std::string old = ValuesBeforeMove;
    const std::string copy = " (key, type, value) SELECT key, type, value FROM " + old + " WHERE ";
    const std::string steps[] = {
        "ALTER TABLE " + std::string(ValuesTable) + " RENAME TO " + old,
        CreateSql(ValuesTable),
        "INSERT INTO " + std::string(ValuesTable) + copy + "NOT " + LongTextRow + " ORDER BY key",
        CreateSql(TextsTable),
        "INSERT OR REPLACE INTO " + std::string(TextsTable) + copy + LongTextRow,
        "DROP TABLE " + old,
        "COMMIT",
    };
    if (!Execute(database_, "BEGIN IMMEDIATE")) return;
    for (const std::string& step : steps) {
        if (Execute(database_, step.c_str())) continue;
        Log::Warning(std::string("Store: the settings cannot be moved to today's tables yet: ") +
                     sqlite3_errmsg(database_));
        Execute(database_, "ROLLBACK");
        return;
    }
    textsTable_ = true;
}

const Store::Value* Store::Find(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end())
        if (SealedSetting* sealed = FindSealed(key)) found = Unseal(*sealed);
    return found != values_.end() ? &found->second : nullptr;
}

std::string_view Store::KeyOf(const SealedSetting& setting) const {
    return {reinterpret_cast<const char*>(setting.key), setting.keySize};
}

Store::SealedSetting* Store::FindSealed(std::string_view key) const {
    auto found = std::lower_bound(sealedSettings_.begin(), sealedSettings_.end(), key,
                                  [&](const SealedSetting& setting, std::string_view k) { return KeyOf(setting) < k; });
    if (found == sealedSettings_.end() || found->taken || KeyOf(*found) != key) return nullptr;
    return &*found;
}

Store::Entries::iterator Store::Unseal(SealedSetting& setting) const {
    setting.taken = true;
    const std::string_view key = KeyOf(setting);
    std::optional<std::string> text = opener_->Open(std::span(setting.key + setting.keySize, setting.sealedSize));
    std::optional<Value> value = text ? DecodeValue(setting.storedType, std::move(*text)) : std::nullopt;
    if (!value) {
        Log::Warning("Store: the stored value of \"" + std::string(key) +
                     "\" cannot be deciphered; it reads as absent");
        return values_.end();
    }
    return values_.emplace(std::string(key), std::move(*value)).first;
}

const std::string* Store::FindPendingLongText(std::string_view key) const {
    auto waiting = pending_.find(key);
    if (waiting == pending_.end() || !waiting->second || !IsLongText(*waiting->second)) return nullptr;
    return &std::get<std::string>(*waiting->second);
}

bool Store::IsUnread(std::string_view key) const {
    if (unread_.find(key) != unread_.end()) return true;
    if (textKeysListed_ || !database_ || pendingDeleteAll_ || pending_.contains(key)) return false;
    return notLongTexts_.find(key) == notLongTexts_.end() && LongTextStored(key);
}

std::optional<std::string> Store::ReadUnread(std::string_view key) const {
    // Among the settings only when a move to the texts' own table could not be made.
    const std::string amongValues = "SELECT type, value FROM " + std::string(ValuesTable) + " WHERE key = ?1";
    const std::string sql =
        textsTable_ ? "SELECT type, value FROM " + std::string(TextsTable) + " WHERE key = ?1 UNION ALL " + amongValues
                    : amongValues;
    Statement lookup = Prepare(database_, sql.c_str());
    if (!lookup) {
        Log::Error(std::string("Store: cannot read the settings: ") + sqlite3_errmsg(database_));
        return std::nullopt;
    }
    sqlite3_bind_text(lookup.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(lookup.get()) != SQLITE_ROW) {
        Log::Error("Store: the stored value of \"" + std::string(key) +
                   "\" cannot be read: " + sqlite3_errmsg(database_));
        // The opening did not check the long texts' table; the next Save() checks the whole file.
        damageSeen_ = damageSeen_ || LastError(database_) == SQLITE_CORRUPT;
        return std::nullopt;
    }
    auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(lookup.get(), 1));
    Bytes sealed(blob, blob + sqlite3_column_bytes(lookup.get(), 1));
    std::optional<std::string> text = Crypto::AesGcmOpen(cipherKey_, sealed);
    std::optional<Value> value =
        text ? DecodeValue(sqlite3_column_int(lookup.get(), 0), std::move(*text)) : std::nullopt;
    if (auto* read = value ? std::get_if<std::string>(&*value) : nullptr) return std::move(*read);
    Log::Warning("Store: the stored value of \"" + std::string(key) + "\" cannot be deciphered; it reads as absent");
    return std::nullopt;
}

int Store::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (auto* i = std::get_if<int>(value)) return *i;
    if (auto* b = std::get_if<bool>(value)) return *b ? 1 : 0;
    return fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (auto* f = std::get_if<float>(value)) return *f;
    if (auto* i = std::get_if<int>(value)) return static_cast<float>(*i);
    return fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    if (auto* s = value ? std::get_if<std::string>(value) : nullptr) return *s;
    if (const std::string* pending = FindPendingLongText(key)) return *pending;
    if (IsUnread(key))
        if (std::optional<std::string> text = ReadUnread(key)) return std::move(*text);
    return std::string(fallback);
}

bool Store::GetBool(std::string_view key, bool fallback) const {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (auto* b = std::get_if<bool>(value)) return *b;
    if (auto* i = std::get_if<int>(value)) return *i != 0;
    return fallback;
}

void Store::Set(std::string_view key, Value value) {
    if (auto unread = unread_.find(key); unread != unread_.end()) unread_.erase(unread);
    auto found = values_.find(key);
    if (found == values_.end())
        if (SealedSetting* sealed = FindSealed(key)) found = Unseal(*sealed);
    // The same value again needs no write: start-up stores its defaults on every run.
    if (found != values_.end() && SameValue(found->second, value)) return;
    const std::string* pending = FindPendingLongText(key);
    if (auto* text = std::get_if<std::string>(&value); pending && text && *pending == *text) return;
    // A long text is held once, by the pending writes, and read from the database once saved.
    if (IsLongText(value)) {
        if (found != values_.end()) values_.erase(found);
    } else if (found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    auto waiting = pending_.find(key);
    if (waiting != pending_.end())
        waiting->second = std::move(value);
    else
        pending_.emplace(std::string(key), std::move(value));
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Store::SetString(std::string_view key, std::string&& value) { Set(key, std::move(value)); }
void Store::SetBool(std::string_view key, bool value) { Set(key, value); }

bool Store::HasKey(std::string_view key) const {
    return Find(key) != nullptr || FindPendingLongText(key) || (IsUnread(key) && ReadUnread(key));
}

bool Store::HasLongText(std::string_view key) const {
    if (FindPendingLongText(key)) return true;
    if (!IsUnread(key)) return false;
    // Among the settings only when a move to the texts' own table could not be made; the opening
    // checked those.
    if (!textsTable_) return true;
    // The length of a blob is read from its row's header, not from its overflow pages.
    Statement reach =
        Prepare(database_, ("SELECT length(value) FROM " + std::string(TextsTable) + " WHERE key = ?1").c_str());
    if (reach) sqlite3_bind_text(reach.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int step = reach ? sqlite3_step(reach.get()) : LastError(database_);
    if (step == SQLITE_ROW) return true;
    if (step != SQLITE_DONE) {
        Log::Error("Store: the stored value of \"" + std::string(key) +
                   "\" cannot be reached: " + sqlite3_errmsg(database_));
        damageSeen_ = damageSeen_ || LastError(database_) == SQLITE_CORRUPT;
    }
    return false;
}

void Store::DeleteKey(std::string_view key) {
    if (auto unread = unread_.find(key); unread != unread_.end()) unread_.erase(unread);
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    if (SealedSetting* sealed = FindSealed(key)) sealed->taken = true;
    auto waiting = pending_.find(key);
    if (waiting != pending_.end())
        waiting->second.reset();
    else
        pending_.emplace(std::string(key), std::nullopt);
}

void Store::DeleteAll() {
    values_.clear();
    sealedSettings_.clear();
    sealed_.clear();
    unread_.clear();
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool Store::Save() {
    if (!database_) return false;
    if (damageSeen_) MendDamage();
    if (pending_.empty() && !pendingDeleteAll_) return database_ != nullptr;
    bool damaged = false;
    if (WritePending(damaged)) return true;
    return damaged && MendDamage() && WritePending(damaged);
}

bool Store::WritePending(bool& damaged) {
    if (!database_) return false;
    auto failed = [&](const char* step) {
        damaged = LastError(database_) == SQLITE_CORRUPT;
        Log::Error(std::string("Store: saving the settings failed at ") + step + ": " + sqlite3_errmsg(database_));
        Execute(database_, "ROLLBACK");
        EmptyLog(database_);
        return false;
    };
    if (!Execute(database_, "BEGIN IMMEDIATE")) return failed("begin");
    if (pendingDeleteAll_)
        for (const char* table : Tables)
            if ((table != TextsTable || textsTable_) &&
                !Execute(database_, ("DELETE FROM " + std::string(table)).c_str()))
                return failed("delete all");
    Statement upsertValue = Prepare(database_, UpsertSql(ValuesTable).c_str());
    Statement removeValue = Prepare(database_, DeleteSql(ValuesTable).c_str());
    Statement removeText = textsTable_ ? Prepare(database_, DeleteSql(TextsTable).c_str()) : nullptr;
    if (!upsertValue || !removeValue || (textsTable_ && !removeText)) return failed("prepare");
    // A key is in one table at most: a write or a delete clears it from the other. The settings
    // go first, then the long texts, whose table a first save makes after the settings' rows.
    for (const auto& [key, value] : pending_) {
        if (value && IsLongText(*value)) continue;
        bool ok = !removeText || Write(removeText.get(), key, 0, nullptr);
        if (ok && value) {
            Bytes sealed = Crypto::AesGcmSeal(cipherKey_, EncodeValue(*value));
            ok = Write(upsertValue.get(), key, StoredTypeOf(*value), &sealed);
        } else if (ok) {
            ok = Write(removeValue.get(), key, 0, nullptr);
        }
        if (!ok) return failed("write");
    }
    if (!textsTable_ && !Execute(database_, CreateSql(TextsTable).c_str())) return failed("create");
    Statement upsertText = Prepare(database_, UpsertSql(TextsTable).c_str());
    if (!upsertText) return failed("prepare");
    for (const auto& [key, value] : pending_) {
        if (!value || !IsLongText(*value)) continue;
        Bytes sealed = Crypto::AesGcmSeal(cipherKey_, EncodeValue(*value));
        if (!Write(removeValue.get(), key, 0, nullptr) || !Write(upsertText.get(), key, StoredTypeOf(*value), &sealed))
            return failed("write");
    }
    upsertValue.reset();
    upsertText.reset();
    removeValue.reset();
    removeText.reset();
    if (!Execute(database_, "COMMIT")) return failed("commit");
    textsTable_ = true;
    for (const auto& [key, value] : pending_)
        if (value && IsLongText(*value)) unread_.insert(key);
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

bool Store::MendDamage() {
    damageSeen_ = false;
    std::string reason;
    if (CheckIntegrity(database_, CheckScope::WHOLE_FILE, reason) != OpenResult::DAMAGED) return false;
    const fs::path path = sqlite3_db_filename(database_, "main");
    std::string problem;
    if (ReplaceDamaged(path, database_, cipherKey_, true, reason, problem, lostKeys_) != OpenResult::OK)
        problem = MemoryOnly(path, database_, reason);
    Log::Error("Store: " + problem);
    problem_ = std::move(problem);
    // The texts that could not be kept read as absent, as they did when found damaged: the fresh
    // file holds only those kept, and pending writes still take the place of theirs.
    unread_.clear();
    notLongTexts_.clear();
    textKeysListed_ = false;
    FindTextsTable();
    return database_ != nullptr;
}

std::vector<std::string> Store::Keys() const {
    ListTextKeys();
    std::vector<std::string> keys;
    for (SealedSetting& sealed : sealedSettings_)
        if (!sealed.taken) Unseal(sealed);
    keys.reserve(values_.size() + unread_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    for (const auto& [key, value] : pending_)
        if (value && IsLongText(*value)) keys.push_back(key);
    for (const std::string& key : unread_)
        if (ReadUnread(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}
