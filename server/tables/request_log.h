// request_log: one row for every request the server answered, with the script it named, its
// decoded query, the size of its body, the status it got and the server's verdict on it. Tests
// read it to see what the client sent; nothing else reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace LocalServer {

class Connection;

struct RequestLogRow {
    int64_t at = 0;      // seconds since 1970, UTC
    std::string script;  // "game_data/get_game_data.php", "probe", or the path of an unknown address
    std::string query;   // decoded, "uid=a b&did=d1"
    int64_t bodySize = 0;
    int status = 0;
    std::string verdict;  // "ok", "bad-hash", "refused:<reason>", "duplicate" or "not-found"
};

void AppendRequestLog(Connection& db, const RequestLogRow& row);
// Oldest first.
std::vector<RequestLogRow> RequestLogRows(Connection& db);

}  // namespace LocalServer
