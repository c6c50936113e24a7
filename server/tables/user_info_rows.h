// The rows behind user_info.php: what another player's card shows of a user. The coins come from
// the user's wallet when the server holds one, so that the card never shows a balance the wallet
// does not have.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace LocalServer {

class Connection;

// Every member has an initializer, so that a test names only the fields it sets.
struct UserInfoRow {
    std::string uid{};
    std::string name{};
    std::string line1{};
    std::string line2{};
    std::string coins{};
    std::string statistics{};  // LF lines "cid\thid\tjumps\tdist"
    std::string platform{};
    std::string nation{};
    std::string description{};
    std::string online{};
    std::string version{};
    std::string mode{};
};

void PutUserInfo(Connection& db, const UserInfoRow& info);
std::optional<UserInfoRow> FindUserInfo(Connection& db, std::string_view uid);

}  // namespace LocalServer
