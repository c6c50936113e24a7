#include "server/tables/tournament_rows.h"

#include "server/db/database.h"

namespace LocalServer {

int64_t InsertTournament(Connection&, const TournamentRow&) { return 0; }
std::optional<TournamentRow> FindTournament(Connection&, int64_t) { return std::nullopt; }
std::vector<TournamentRow> AllTournaments(Connection&) { return {}; }
void UpdateTournamentPayout(Connection&, int64_t, int64_t, std::optional<int64_t>) {}

void PutTournamentHill(Connection&, const TournamentHillRow&) {}
std::optional<TournamentHillRow> FindTournamentHill(Connection&, int64_t, int64_t) { return std::nullopt; }
int64_t CountTournamentHills(Connection&, int64_t) { return 0; }

bool InsertTournamentPlayer(Connection&, const TournamentPlayerRow&) { return false; }
bool HasJoined(Connection&, int64_t, const std::string&) { return false; }
std::vector<TournamentPlayerRow> TournamentPlayers(Connection&, int64_t) { return {}; }

}  // namespace LocalServer
