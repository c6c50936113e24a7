/*
 * Builds a tournament's final order by adding up each player's places and scores over its
 * competitions, then sorting the sums as the stored form asks. The payout takes its final places
 * and its number of active players from this list.
 */
#include "server/tournaments/tournament_standings.h"

#include "competition/match/competitor_member.h"
#include "competition/tournament/custom_tournament_json.h"
#include "server/db/database.h"

#include <algorithm>
#include <map>
#include <optional>

namespace LocalServer {

CustomTournamentConfig FormOf(const TournamentRow& row) {
    return ReadTournamentUpload(row.formJson).value_or(CustomTournamentConfig{});
}

std::vector<StandingsLine> TournamentStandings(Connection& db, const TournamentRow& row) {
    std::map<std::string, StandingsLine> byUid;
    for (int64_t cid = 0; cid < row.cCount; ++cid) {
        const std::vector<TournamentResultRow> ranking = CompetitionResults(db, row.tid, cid);
        for (size_t place = 0; place < ranking.size(); ++place) {
            const TournamentResultRow& result = ranking[place];
            // A player's first result creates a line of zeros. Later ones read the old points and
            // score before the assignment replaces the line, so the sums carry over.
            StandingsLine& line = byUid[result.uid];
            // The latest competition's figures of the player stand for the player.
            line = {result.uid,
                    result.name,
                    result.nation,
                    result.level,
                    result.rating,
                    line.points + PrizeValues::PointsFor(static_cast<int>(place) + 1),
                    line.score + result.score};
        }
    }
    std::vector<StandingsLine> lines;
    for (auto& [uid, line] : byUid) lines.push_back(std::move(line));
    const bool byScore = FormOf(row).orderType == 1;
    // The lines arrive in uid order from the map, and the stable sort keeps that order for full
    // ties, so equal players do not swap places between calls.
    std::stable_sort(lines.begin(), lines.end(), [byScore](const StandingsLine& a, const StandingsLine& b) {
        if (!byScore && a.points != b.points) return a.points > b.points;
        return a.score > b.score;
    });
    return lines;
}

int64_t ActivePlayers(Connection& db, int64_t tid) {
    // A player with results in three competitions counts once, and a tournament without results
    // gives 0.
    Statement count(db, "SELECT COUNT(DISTINCT uid) FROM tc_results WHERE tid = ?");
    count.Bind(1, tid);
    count.Step();
    return count.Int(0);
}

}  // namespace LocalServer
