// The players' score summaries and the leaderboards made of them. A summary is kept per player and
// replaced by the next one; the leaderboards are pages of ten over the accepted summaries, best
// first: RECORDS by the score, RATING by the wallet's rating, COINS by the coins earned in all,
// JUMPS by the jumps made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct ScoreRow {
    std::string uid{};
    std::string name{};
    double score = 0;
    double level = 0;
    int64_t jumps = 0;
    int64_t coins = 0;
    int64_t coinsAcc = 0;
    int64_t nation = 0;
    std::string description{};
    std::string extraJson{};  // the summary's other parameters, as sent
    int64_t at = 0;
    bool refused = false;
};

enum class LeaderboardType { RECORDS = 0, RATING = 1, COINS = 2, JUMPS = 3 };
constexpr int LeaderboardPageSize = 10;

struct LeaderboardLine {
    std::string name;
    double level = 0;
    double value = 0;
    std::string uid;
};

struct LeaderboardPlace {
    int64_t place = 0;  // 0: the player has no accepted summary
    int64_t players = 0;
};

// Replaces the player's accepted summary, or the refused one.
void PutScore(Connection& db, const ScoreRow& row);
// The accepted summary first, then a refused one.
std::vector<ScoreRow> ScoresOf(Connection& db, std::string_view uid);
std::vector<LeaderboardLine> LeaderboardPage(Connection& db, LeaderboardType type, int64_t page);
// The player's place on RECORDS, which ties share, among every accepted summary.
LeaderboardPlace RecordsPlace(Connection& db, std::string_view uid);

}  // namespace LocalServer
