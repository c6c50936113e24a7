#include "engine/store/store.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/crypto/crypto.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t CipherKeySize = 32;

// The type column: how the deciphered text of a value reads back. The numbers are the positions of
// the types in Store's value variant, so a value's index is its stored type.
enum StoredType { STORED_INT = 0, STORED_FLOAT = 1, STORED_STRING = 2, STORED_BOOL = 3 };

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

// Written whole to a private temporary and renamed, so the key file is never seen half-written or
// readable by others.
std::optional<Bytes> CreateKeyFile(const fs::path& keyPath) {
    fs::path temporary = keyPath.string() + ".tmp";
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    Bytes key = Crypto::RandomBytes(CipherKeySize);
    bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), keyPath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    SyncFolder(keyPath.parent_path());
    return key;
}

std::optional<Bytes> LoadOrCreateKey(const fs::path& keyPath) {
    std::error_code error;
    if (!fs::exists(keyPath, error)) {
        if (error) return std::nullopt;
        return CreateKeyFile(keyPath);
    }
    std::ifstream file(keyPath, std::ios::binary);
    if (!file) return std::nullopt;
    Bytes key((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (key.size() == CipherKeySize) return key;
    fs::path aside = DamagedName(keyPath);
    Log::Error("Store: the key file " + keyPath.string() + " is damaged (" +
               FormatInt(static_cast<int64_t>(key.size())) + " bytes); moved it aside to " + aside.string() +
               " and made a new key, so stored values are lost");
    fs::rename(keyPath, aside, error);
    if (error) return std::nullopt;
    return CreateKeyFile(keyPath);
}

enum class OpenResult { OK, DAMAGED, FAILED };

// Damage is told apart from other failures (a locked or unreadable file), which must not cost the
// player's data.
OpenResult OpenDatabase(const fs::path& path, sqlite3*& database, std::string& reason) {
    database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        reason = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        database = nullptr;
        return OpenResult::FAILED;
    }
    sqlite3_busy_timeout(database, 2000);
    auto fail = [&](int code) {
        reason = sqlite3_errmsg(database);
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::DAMAGED : OpenResult::FAILED;
    };
    Statement check = Prepare(database, "PRAGMA integrity_check");
    if (!check) return fail(sqlite3_extended_errcode(database) & 0xFF);
    int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW)
        return fail(step == SQLITE_DONE ? SQLITE_CORRUPT : sqlite3_extended_errcode(database) & 0xFF);
    auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0) {
        reason = verdict ? verdict : "integrity check failed";
        return OpenResult::DAMAGED;
    }
    check.reset();
    Statement mode = Prepare(database, "PRAGMA journal_mode=WAL");
    if (!mode) return fail(sqlite3_extended_errcode(database) & 0xFF);
    if (sqlite3_step(mode.get()) != SQLITE_ROW) return fail(sqlite3_extended_errcode(database) & 0xFF);
    auto* journal = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (!journal || std::strcmp(journal, "wal") != 0) {
        reason = "the database does not take write-ahead logging";
        return OpenResult::FAILED;
    }
    mode.reset();
    // FULL: a saved write survives a power cut too, not only a crash of the game.
    if (!Execute(database, "PRAGMA synchronous=FULL") ||
        !Execute(database, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER, value BLOB)"))
        return fail(sqlite3_extended_errcode(database) & 0xFF);
    return OpenResult::OK;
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

std::string EncodeValue(const std::variant<int, float, std::string, bool>& value) {
    switch (value.index()) {
    case STORED_INT: return FormatInt(std::get<int>(value));
    case STORED_FLOAT: return FormatFloat(std::get<float>(value));
    case STORED_STRING: return std::get<std::string>(value);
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
    case STORED_BOOL:
        if (text == "1") return true;
        if (text == "0") return false;
        return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<Store> Store::Open(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    fs::path keyPath = folder / "store.key";
    fs::path databasePath = folder / "store.db";

    std::optional<Bytes> key = LoadOrCreateKey(keyPath);
    if (!key) {
        Log::Error("Store: cannot read or create the key file " + keyPath.string() +
                   "; settings are kept in memory only");
        return std::unique_ptr<Store>(new Store(nullptr, Crypto::RandomBytes(CipherKeySize)));
    }

    sqlite3* database = nullptr;
    std::string reason;
    OpenResult result = OpenDatabase(databasePath, database, reason);
    if (result == OpenResult::DAMAGED) {
        CloseDatabase(database);
        if (MoveDamagedAside(databasePath, reason)) result = OpenDatabase(databasePath, database, reason);
    }
    if (result != OpenResult::OK) {
        CloseDatabase(database);
        Log::Error("Store: cannot open the settings database " + databasePath.string() + " (" + reason +
                   "); settings are kept in memory only");
    }
    std::unique_ptr<Store> store(new Store(database, std::move(*key)));
    store->Load();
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

void Store::Load() {
    if (!database_) return;
    Statement select = Prepare(database_, "SELECT key, type, value FROM prefs");
    if (!select) {
        Log::Error(std::string("Store: cannot read the settings: ") + sqlite3_errmsg(database_));
        return;
    }
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key = keyText ? keyText : "";
        int type = sqlite3_column_int(select.get(), 1);
        auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(select.get(), 2));
        Bytes sealed(blob, blob + sqlite3_column_bytes(select.get(), 2));
        std::optional<std::string> text = Crypto::AesGcmOpen(cipherKey_, sealed);
        std::optional<Value> value = text ? DecodeValue(type, std::move(*text)) : std::nullopt;
        if (!value) {
            Log::Warning("Store: the stored value of \"" + key + "\" cannot be deciphered; it reads as absent");
            continue;
        }
        values_.insert_or_assign(std::move(key), std::move(*value));
    }
    if (step != SQLITE_DONE)
        Log::Error(std::string("Store: reading the settings stopped early: ") + sqlite3_errmsg(database_));
}

const Store::Value* Store::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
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
    auto found = values_.find(key);
    if (found != values_.end())
        found->second = value;
    else
        values_.emplace(std::string(key), value);
    auto waiting = pending_.find(key);
    if (waiting != pending_.end())
        waiting->second = std::move(value);
    else
        pending_.emplace(std::string(key), std::move(value));
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Store::SetBool(std::string_view key, bool value) { Set(key, value); }

bool Store::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Store::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    auto waiting = pending_.find(key);
    if (waiting != pending_.end())
        waiting->second.reset();
    else
        pending_.emplace(std::string(key), std::nullopt);
}

void Store::DeleteAll() {
    values_.clear();
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool Store::Save() {
    if (!database_) return false;
    if (pending_.empty() && !pendingDeleteAll_) return true;
    auto failed = [this](const char* step) {
        Log::Error(std::string("Store: saving the settings failed at ") + step + ": " + sqlite3_errmsg(database_));
        Execute(database_, "ROLLBACK");
        return false;
    };
    if (!Execute(database_, "BEGIN IMMEDIATE")) return failed("begin");
    if (pendingDeleteAll_ && !Execute(database_, "DELETE FROM prefs")) return failed("delete all");
    Statement upsert = Prepare(database_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    Statement remove = Prepare(database_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert || !remove) return failed("prepare");
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* statement = value ? upsert.get() : remove.get();
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        Bytes sealed;
        if (value) {
            sealed = Crypto::AesGcmSeal(cipherKey_, EncodeValue(*value));
            sqlite3_bind_int(statement, 2, static_cast<int>(value->index()));
            sqlite3_bind_blob(statement, 3, sealed.data(), static_cast<int>(sealed.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) return failed("write");
    }
    upsert.reset();
    remove.reset();
    if (!Execute(database_, "COMMIT")) return failed("commit");
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

std::vector<std::string> Store::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}
