// The rows behind get_game_data_r.php: who owns each custom trophy code, and the award pictures of
// the tournaments, by code, place and award id. The control API writes them; the script reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct CtCodeOwner {
    std::string code;
    std::string ownerUid;
};

// Every member has an initializer, so that a test names only the fields it sets.
struct Award {
    std::string code{};
    int place = 0;
    int awardId = 0;
    std::string pngBase64{};
};

// Sets the owner of `code`, replacing an earlier one.
void PutCtCodeOwner(Connection& db, std::string_view code, std::string_view ownerUid);
// By code.
std::vector<CtCodeOwner> CtCodeOwners(Connection& db);
// Sets the picture of the award, replacing an earlier one of the same code, place and id.
void PutAward(Connection& db, const Award& award);
// By code, place and id.
std::vector<Award> Awards(Connection& db);

}  // namespace LocalServer
