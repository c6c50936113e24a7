/*
 * Serves one page of a tournament's results, either for a single competition (section 0) or for
 * the overall standings (section 1). Both sources are first turned into the same row type with
 * places numbered over the full list, and only then is the page cut out, so places run on from
 * page to page. The database lookups for a player's ranking are made just for the rows on that
 * page.
 */
#include "competition/match/competitor_member.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/record_payloads.h"
#include "server/scripts/tournament_in_play.h"
#include "server/scripts/tournament_scripts.h"
#include "server/tables/wallet_rows.h"
#include "server/tournaments/tournament_standings.h"

#include <cmath>
#include <string>
#include <vector>

namespace LocalServer {

namespace {

constexpr int64_t RowsOnPage = 10;

// CompetitionBoard and StandingsBoard fill this by position, so a field added or moved here has to
// be matched in both. Several neighbours share a type, and the compiler would not notice a swap.
struct BoardRow {
    std::string uid;
    std::string name;
    int64_t nation = 0;
    double level = 0;
    double rating = 0;
    double score = 0;
    double m1 = 0;
    double m2 = 0;
    int64_t points = 0;
    double standingsScore = 0;
    int64_t place = 0;
};

// The results table shows a competition's result in slot 4 and the standings in slot 0; the row's
// place stands in both, the slots between are unused here.
Reply::Record RecordOf(Connection& db, const BoardRow& row) {
    // A player without a wallet gets ranking "0" but still appears on the board.
    const std::optional<WalletRow> wallet = FindWallet(db, row.uid);
    const std::string ranking = wallet ? std::to_string(RankOf(db, wallet->rating)) : "0";
    const std::string place = std::to_string(row.place);
    // The fields are read by position: nineteen in all, with the place at indexes 1, 14 and 18
    // counted from 0. The fixed zeros hold their slots and cannot be dropped without moving what
    // follows.
    return {row.name,
            std::to_string(row.place),
            NumberText(row.score),
            NumberText(row.score),
            NumberText(row.m1),
            NumberText(row.m2),
            row.uid,
            std::to_string(std::llround(row.level)),
            NumberText(row.rating),
            std::to_string(row.points),
            NumberText(row.standingsScore),
            std::to_string(row.nation),
            "0",
            ranking,
            place,
            "0",
            "0",
            "0",
            place};
}

// The place is the position in the list from CompetitionResults, so that function's order decides
// the ranking, and equal scores still get different places. The points come from the place, and
// the competition's score also fills the standings score.
std::vector<BoardRow> CompetitionBoard(Connection& db, const TournamentRow& tournament, int64_t cid) {
    std::vector<BoardRow> rows;
    for (const TournamentResultRow& r : CompetitionResults(db, tournament.tid, cid)) {
        const auto place = static_cast<int64_t>(rows.size()) + 1;
        rows.push_back({r.uid, r.name, r.nation, r.level, r.rating, r.score, r.m1, r.m2,
                        PrizeValues::PointsFor(static_cast<int>(place)), r.score, place});
    }
    return rows;
}

// The standings bring their own points, and the two jump lengths are 0 because a line here covers
// the tournament, not one competition's jumps.
std::vector<BoardRow> StandingsBoard(Connection& db, const TournamentRow& tournament) {
    std::vector<BoardRow> rows;
    for (const StandingsLine& s : TournamentStandings(db, tournament)) {
        const auto place = static_cast<int64_t>(rows.size()) + 1;
        rows.push_back({s.uid, s.name, s.nation, s.level, s.rating, s.score, 0, 0, s.points, s.score, place});
    }
    return rows;
}

ScriptAnswer Unreadable(std::string_view reason) { return {200, "", Verdict::Refused(reason)}; }

}  // namespace

ScriptAnswer GetTournamentLeaderboard(const ScriptContext& context) {
    const std::optional<int64_t> page = IntParam(context.request, "page");
    const std::optional<int64_t> section = IntParam(context.request, "section_type");
    const std::optional<int64_t> cid = IntParam(context.request, "hill_id");
    if (!page || *page < 0) return Unreadable("page");
    if (!section || (*section != 0 && *section != 1)) return Unreadable("section");
    const std::optional<TournamentInPlay> t = RequestedTournament(context);
    if (!t) return Unreadable("no-tournament");
    // Only a competition's board needs "hill_id"; the standings ignore it, even when it is
    // missing. In a tournament of 5 competitions the numbers 0 to 4 are accepted.
    if (*section == 0 && (!cid || *cid < 0 || *cid >= t->row.cCount)) return Unreadable("competition");

    const std::vector<BoardRow> board =
        *section == 0 ? CompetitionBoard(context.db, t->row, *cid) : StandingsBoard(context.db, t->row);
    std::vector<Reply::Record> records;
    // With 23 rows, page 2 covers indexes 20 to 22. A page past the end gives an empty list of
    // records, not a refusal.
    for (int64_t i = *page * RowsOnPage; i < static_cast<int64_t>(board.size()) && i < (*page + 1) * RowsOnPage; ++i)
        records.push_back(RecordOf(context.db, board[static_cast<size_t>(i)]));
    return {.body = Reply::Records(Reply::Nul, records)};
}

}  // namespace LocalServer
