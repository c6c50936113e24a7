// The rows behind the inventory scripts: the trophies, badges, rewards and items the server holds
// for each player, and the grants a redeemed reward opens. A reward, once redeemed, leaves the
// player's inventory and becomes one grant of its quantity, which one coin credit of exactly that
// amount may use, once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

// Every member has an initializer, so that a test names only the fields it sets.
struct InventoryRow {
    int64_t dbid = 0;  // 0 when put: the server numbers it
    std::string uid{};
    std::string kind{};  // "TROPHY", "BADGE", "REWARD" or "ITEM"
    std::string ctc{};
    int64_t place = 0;
    int64_t trophyId = 0;
    std::string title{};
    std::string subtitle{};
    std::string descr{};
    std::string date{};
    int64_t qty = 1;
    std::string colour{};
    std::optional<int64_t> redeemedAt{};
};

struct GrantRow {
    int64_t id = 0;
    std::string uid{};
    std::string kind{};  // "REDEEM"
    int64_t amount = 0;
    int64_t at = 0;
    std::optional<int64_t> usedAt{};
};

namespace GrantKind {
constexpr std::string_view Redeem = "REDEEM";
}

// The new item's dbid.
int64_t PutInventoryItem(Connection& db, const InventoryRow& item);
std::optional<InventoryRow> FindInventoryItem(Connection& db, int64_t dbid);
// The uid's items not redeemed, in the order they were put.
std::vector<InventoryRow> UnredeemedItems(Connection& db, std::string_view uid);
void MarkRedeemed(Connection& db, int64_t dbid, int64_t at);

void AddGrant(Connection& db, const GrantRow& grant);
// Marks the oldest unused grant of `kind` and exactly `amount` used; false when there is none.
bool UseGrant(Connection& db, std::string_view uid, std::string_view kind, int64_t amount, int64_t at);
int64_t CountGrantsUsedSince(Connection& db, std::string_view uid, std::string_view kind, int64_t since);
// The uid's grants, oldest first.
std::vector<GrantRow> GrantsOf(Connection& db, std::string_view uid);

}  // namespace LocalServer
