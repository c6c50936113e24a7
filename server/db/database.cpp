/*
 * Wraps SQLite's C interface so that handles are released by destructors and failed calls become
 * DatabaseError. Database hands each thread its own Connection, Transaction runs work on it
 * between BEGIN IMMEDIATE and COMMIT, and the work builds Statements on that connection, binds,
 * steps and reads. A Statement keeps a reference to its Connection and must end before it.
 * Transactions do not nest: an inner one gets the same connection, where a second BEGIN fails.
 */
#include "server/db/database.h"

#include "server/db/schema.h"

#include <sqlite3.h>

namespace LocalServer {

namespace {

// Concurrent writers queue behind BEGIN IMMEDIATE rather than fail at once.
constexpr int BusyWaitMs = 5000;

// Reads the message from the handle, where SQLite keeps only that of the latest call, so it must
// run straight after the failure.
[[noreturn]] void Fail(sqlite3* handle, std::string_view what) {
    throw DatabaseError(std::string(what) + ": " + (handle ? sqlite3_errmsg(handle) : "out of memory"));
}

}  // namespace

Connection::Connection(const std::filesystem::path& file) {
    // NOMUTEX drops SQLite's own lock around the connection, which is allowed only because
    // ThisThread never gives one connection to two running threads.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &handle_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually leaves a handle even when opening fails. The message belongs to it and is
        // copied first; the handle is closed here because a constructor that throws gets no
        // destructor call.
        const std::string problem = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
        sqlite3_close(handle_);
        throw DatabaseError("cannot open " + file.string() + ": " + problem);
    }
    sqlite3_busy_timeout(handle_, BusyWaitMs);
    // A test double needs no fsync per commit; WAL keeps the file whole on a crash all the same.
    Execute("PRAGMA synchronous=NORMAL");
}

Connection::~Connection() { sqlite3_close(handle_); }

// Inserts made by other threads do not disturb this number, as they run on other connections.
int64_t Connection::LastInsertId() const { return sqlite3_last_insert_rowid(handle_); }

// Example: `5%_a` becomes `%5\%\_a%`. The backslash is escaped, too, or one in the text would
// swallow the meaning of the next character. An empty text gives `%%`, which matches every text.
std::string LikeContaining(std::string_view text) {
    std::string pattern = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// Runs all the statements in the text, one after another, and stops at the first that fails; a
// Statement compiles just the first one of its text.
void Connection::Execute(const std::string& sql) {
    if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(handle_, sql);
}

void Connection::RollBack() noexcept {
    // Autocommit is off only inside a transaction. SQLite ends some transactions by itself on an
    // error, and then nothing is left to roll back. The result is ignored, so that the caller's
    // first exception is the one that travels on.
    if (!sqlite3_get_autocommit(handle_)) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Statement::Statement(Connection& connection, std::string_view sql) : connection_(connection) {
    if (sqlite3_prepare_v2(connection.Handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK)
        Fail(connection.Handle(), sql);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may point to a temporary. A
    // view with a null pointer binds NULL, while an empty std::string binds empty text. Binding
    // must precede the first Step: nothing here resets a statement, and SQLite refuses to bind one
    // that has been stepped.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(connection_.Handle(), "bind");
    return *this;
}

Statement& Statement::Bind(int index, int64_t number) {
    if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) Fail(connection_.Handle(), "bind");
    return *this;
}

Statement& Statement::BindReal(int index, double number) {
    if (sqlite3_bind_double(statement_, index, number) != SQLITE_OK) Fail(connection_.Handle(), "bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail(connection_.Handle(), "bind");
    return *this;
}

// Stop at false: SQLite would run the finished statement again on another call, so an INSERT would
// be carried out twice.
bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(connection_.Handle(), sqlite3_sql(statement_));
}

std::string Statement::Text(int column) const {
    // The text is fetched before its byte count, because fetching may convert the column and
    // change its length. It is copied into a string, as SQLite's pointer holds only until the next
    // step or conversion.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

Database::Database(std::filesystem::path file) : file_(std::move(file)) {
    Connection& connection = ThisThread();
    // The journal mode is kept by the file itself; it cannot change inside a transaction.
    connection.Execute("PRAGMA journal_mode=WAL");
    // One transaction around the whole schema, so a failure leaves no half-made set of tables and
    // two processes opening the same file take turns.
    Transaction([](Connection& db) { CreateTables(db); });
}

// Closes the connections of all threads, so no thread may still be inside a Transaction.
Database::~Database() = default;

Connection& Database::ThisThread() const {
    std::lock_guard lock(mutex_);
    // The lock guards the map, not the use of the connection. The reference stays valid after it
    // is released, since map nodes do not move and no entry is erased while the Database lives. If
    // opening throws, the entry stays null and the next call tries again. A new thread that
    // receives an ended thread's id takes over its connection.
    std::unique_ptr<Connection>& connection = connections_[std::this_thread::get_id()];
    if (!connection) connection = std::make_unique<Connection>(file_);
    return *connection;
}

}  // namespace LocalServer
