// The rows of the wallets the server holds: the wallet of an account (coins, training attempts,
// the four skill levels, the accumulated coins, the rating, the last coin change and the version
// that every applied change raises by one), and its history: for each version the state hash a
// client signs when its mirror holds that version, and the change that made it. The history lets
// a request signed on a recent older version be told apart as a retry of the change that followed
// it, and counts what an account was credited in a day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct WalletRow {
    std::string uid{};
    int64_t coins = 0;
    int64_t attempts = 0;
    int64_t skis = 0;
    int64_t suit = 0;
    int64_t equip = 0;
    int64_t stab = 0;
    int64_t coinsAcc = 0;
    double rating = 1500;
    int64_t lastTx = 0;
    int64_t version = 0;
};

// What made a version: "coins:TAKE", 30, 0 and, from a strict client, its transaction id.
struct WalletChange {
    std::string op{};
    int64_t amount = 0;
    int64_t item = 0;
    std::string txid{};
};

struct WalletVersion {
    int64_t version = 0;
    std::string stateHash{};
    WalletChange change{};
};

// How many of the versions before the current one a request may still be signed on.
constexpr int64_t RecentWalletVersions = 8;

// The MD5 of the decimal coins, attempts, skis, suit, equipment and stability levels and their
// sum: what the client signs as its state hash.
std::string WalletStateHash(const WalletRow& wallet);

std::optional<WalletRow> FindWallet(Connection& db, std::string_view uid);
// Creates the wallet, or replaces every member of the one with its uid.
void PutWallet(Connection& db, const WalletRow& wallet);
// The history row of the wallet's version, with its state hash.
void AppendWalletVersion(Connection& db, const WalletRow& wallet, const WalletChange& change, int64_t at);
// The versions from `version` - RecentWalletVersions to `version` - 1 that the history holds,
// newest first.
std::vector<WalletVersion> RecentVersions(Connection& db, std::string_view uid, int64_t version);
std::optional<WalletVersion> FindVersion(Connection& db, std::string_view uid, int64_t version);
bool HasTransaction(Connection& db, std::string_view uid, std::string_view txid);
// The changes of `op` and `item` made since `since`, and the sum of their amounts.
int64_t CountChangesSince(Connection& db, std::string_view uid, std::string_view op, int64_t item, int64_t since);
int64_t SumChangesSince(Connection& db, std::string_view uid, std::string_view op, int64_t item, int64_t since);

// 1 + the wallets of a higher rating; and the number of wallets, all ranked.
int64_t RankOf(Connection& db, double rating);
int64_t RankedAccounts(Connection& db);

}  // namespace LocalServer
