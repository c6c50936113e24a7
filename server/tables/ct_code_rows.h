// The custom trophy codes gen.php issued: who owns each, what the owner bought (one tournament or
// many, and the "up to" number, both as the shop offered them), what was paid and the payment that
// paid it. get_game_data_r.php names the owner of every code from the same rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct CtCodeRow {
    std::string code{};
    std::string ownerUid{};
    bool multi = false;
    int64_t upto = 0;
    int64_t paid = 0;
    int64_t paymentId = 0;
    int64_t at = 0;
};

void AddCtCode(Connection& db, const CtCodeRow& row);
// Oldest first.
std::vector<CtCodeRow> CtCodesOf(Connection& db, std::string_view ownerUid);

}  // namespace LocalServer
