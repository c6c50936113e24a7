// The rows of a tournament in play: the attempts each player bought in each competition, and each
// player's best result there with what the results pages show of the player (name, nation, level,
// rating as the result was sent). A competition's ranking orders its results by score, the first
// to reach a score ahead of the later ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct TournamentResultRow {
    int64_t tid = 0;
    int64_t cid = 0;
    std::string uid{};
    std::string name{};
    int64_t nation = 0;
    double level = 0;
    double rating = 0;
    double m1 = 0;
    double m2 = 0;
    double score = 0;
    int64_t attempts = 0;
    int64_t bi = 0;
    int64_t at = 0;
};

// 0 when the player bought none.
int64_t PaidBought(Connection& db, int64_t tid, int64_t cid, std::string_view uid);
void AddPaidBought(Connection& db, int64_t tid, int64_t cid, std::string_view uid, int64_t quantity);

std::optional<TournamentResultRow> FindTournamentResult(Connection& db, int64_t tid, int64_t cid, std::string_view uid);
// Creates the result or replaces the one of its (tid, cid, uid).
void PutTournamentResult(Connection& db, const TournamentResultRow& row);
// The competition's ranking, the best first.
std::vector<TournamentResultRow> CompetitionResults(Connection& db, int64_t tid, int64_t cid);

}  // namespace LocalServer
