// The rows of the global chat: every message with its author, its stored text and the second it was
// posted on the server's clock. Ids come from one sequence and only grow, so the newest id is also
// the count the notification compares against.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct ChatRow {
    int64_t id = 0;
    std::string uid{};
    std::string name{};
    std::string content{};
    int64_t at = 0;
};

// Stores the message (its id is ignored) and returns the id it was given.
int64_t InsertChatMessage(Connection& db, const ChatRow& message);
// The newest id, or 0 on an empty board.
int64_t NewestChatId(Connection& db);
// When `uid` last posted, or nothing when it never did.
std::optional<int64_t> LastChatMessageAt(Connection& db, std::string_view uid);
// The newest `count` messages, oldest first.
std::vector<ChatRow> NewestChatMessages(Connection& db, int64_t count);
// Every message, oldest first.
std::vector<ChatRow> ChatMessages(Connection& db);

}  // namespace LocalServer
