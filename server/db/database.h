// Database: the test server's one SQLite file. Every thread that touches it (the HTTP workers, the
// test's thread seeding rows or reading the request log) gets a connection of its own, and every
// operation runs as one transaction under BEGIN IMMEDIATE, so that concurrent requests never see
// half of another's work. SQLite failures throw DatabaseError; the HTTP side answers them with 500.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace LocalServer {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Connection {
public:
    explicit Connection(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs statements that give no rows.
    void Execute(const std::string& sql);
    // Ends an open transaction without its changes; never throws.
    void RollBack() noexcept;
    sqlite3* Handle() const { return handle_; }
    // The row id of this connection's last INSERT.
    int64_t LastInsertId() const;

private:
    sqlite3* handle_ = nullptr;
};

// `text` as a LIKE pattern (with ESCAPE '\\') that matches it anywhere, its own wildcards taken
// literally.
std::string LikeContaining(std::string_view text);

// One prepared statement: parameters bound by position from 1, columns read from 0.
class Statement {
public:
    Statement(Connection& connection, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, int64_t number);
    Statement& BindNull(int index);
    Statement& BindReal(int index, double number);
    // True while there is a row to read; false once the statement is done.
    bool Step();
    // A NULL column reads as empty text or 0.
    std::string Text(int column) const;
    int64_t Int(int column) const;
    double Real(int column) const;

private:
    Connection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
public:
    // Opens or creates the file, keeps it in WAL mode and creates the tables it lacks.
    explicit Database(std::filesystem::path file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs `work(Connection&)` as one transaction on the calling thread's connection: committed
    // when it returns, rolled back when it throws.
    template <typename Work>
    auto Transaction(Work&& work) const -> std::invoke_result_t<Work&, Connection&> {
        Connection& connection = ThisThread();
        connection.Execute("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work&, Connection&>>) {
                work(connection);
                connection.Execute("COMMIT");
            } else {
                auto result = work(connection);
                connection.Execute("COMMIT");
                return result;
            }
        } catch (...) {
            connection.RollBack();
            throw;
        }
    }

private:
    Connection& ThisThread() const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    mutable std::map<std::thread::id, std::unique_ptr<Connection>> connections_;
};

}  // namespace LocalServer
