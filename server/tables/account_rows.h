// The rows of a player's account: the account itself (bound to the device that registered it),
// and the session keys the handshake issues. A key stays valid while it is the newest one and
// for 60 s after the next one was issued, since the game's wallet windows share one key and a
// window may sign with the key it read before another window's handshake replaced it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct AccountRow {
    std::string uid{};
    std::string did{};
    std::string deviceModel{};
    std::string secret{};  // strict mode: the account secret the registration reply handed out
    bool banPlayer = false;
    bool banRival = false;
    bool banChat = false;
    int64_t createdAt = 0;
};

constexpr int64_t PreviousKeyGraceSeconds = 60;

std::optional<AccountRow> FindAccount(Connection& db, std::string_view uid);
// Creates the account, or replaces every member of the one with its uid.
void PutAccount(Connection& db, const AccountRow& account);
void TouchAccount(Connection& db, std::string_view uid, int64_t now);

void IssueSessionKey(Connection& db, std::string_view uid, std::string_view key, int64_t now);
// The newest key first, then each older one while the grace after its successor lasts.
std::vector<std::string> ValidSessionKeys(Connection& db, std::string_view uid, int64_t now);

}  // namespace LocalServer
