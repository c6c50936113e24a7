/*
 * Walks every unfinished tournament and pays the span between what its row says was paid and what
 * the clock says has closed. Competitions are paid in order, then the final places and badges if
 * the end has come, and the new progress is stored last. That stored progress is what the next
 * pass starts from, so it must move on with the payments.
 */
#include "server/tournaments/tournament_payout.h"

#include "server/tables/inventory_rows.h"
#include "server/tables/tournament_result_rows.h"
#include "server/tables/tournament_rows.h"
#include "server/tables/wallet_credit.h"
#include "server/tournaments/tournament_clock.h"
#include "server/tournaments/tournament_standings.h"

#include <array>
#include <ctime>
#include <string>
#include <vector>

namespace LocalServer {

namespace {

// The date in UTC, whatever the machine's time zone, such as "01-01-1970" for 0; its ten
// characters and the terminator fit the buffer.
std::string DateText(int64_t utc) {
    const std::time_t time = static_cast<std::time_t>(utc);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%d-%m-%Y", &parts);
    return text;
}

// Credits the places of `uids` (the best first) with their share of `rewards`.
int PayPlaces(Connection& db, const std::vector<std::string>& uids, const std::array<int, 10>& rewards, int64_t percent,
              int64_t tid, int64_t now) {
    int paid = 0;
    for (size_t place = 0; place < uids.size() && place < rewards.size(); ++place) {
        // The division rounds down: 15 coins at 10 per cent pay 1, and 5 coins pay 0, which makes
        // no credit at all. A credit that returns false is left out of the count, and its place
        // does not pass to the next player.
        const int64_t coins = rewards[place] * percent / 100;
        if (coins > 0 && CreditCoins(db, uids[place], coins, PrizeChange, tid, now)) ++paid;
    }
    return paid;
}

int PayCompetition(Connection& db, const TournamentRow& row, const CustomTournamentConfig& form, int64_t cid,
                   const TournamentPrizeRules& rules, int64_t now) {
    std::vector<std::string> uids;
    for (const TournamentResultRow& result : CompetitionResults(db, row.tid, cid)) uids.push_back(result.uid);
    const int64_t percent = PrizeSharePercent(rules.competition, static_cast<int64_t>(uids.size()));
    return PayPlaces(db, uids, form.rewardsSingle, percent, row.tid, now);
}

int GiveBadges(Connection& db, const TournamentRow& row, const std::vector<std::string>& uids,
               const TournamentPrizeRules& rules, int64_t now) {
    int given = 0;
    // Places count from 1 while `uids` counts from 0. The range may reach past the ranking: places
    // 1 to 3 with two players give two badges.
    for (int64_t place = rules.badgesMin; place <= rules.badgesMax && place <= static_cast<int64_t>(uids.size());
         ++place) {
        if (place < 1) continue;
        InventoryRow badge;
        badge.uid = uids[static_cast<size_t>(place - 1)];
        badge.kind = "BADGE";
        badge.ctc = row.ctc;
        badge.place = place;
        badge.title = row.name;
        badge.subtitle = "PLACE " + std::to_string(place);
        badge.descr = "CUSTOM TOURNAMENT #" + std::to_string(row.tid);
        badge.date = DateText(now);
        PutInventoryItem(db, badge);
        ++given;
    }
    return given;
}

int PayTournamentEnd(Connection& db, const TournamentRow& row, const CustomTournamentConfig& form,
                     const TournamentPrizeRules& rules, int64_t now) {
    std::vector<std::string> uids;
    for (const StandingsLine& line : TournamentStandings(db, row)) uids.push_back(line.uid);
    const auto active = static_cast<int64_t>(uids.size());
    int paid = PayPlaces(db, uids, form.rewardsFinal, PrizeSharePercent(rules.tournament, active), row.tid, now);
    // The final coins shrink with a small field, but badges are all or nothing: below the whole
    // share's player count none are given.
    if (active >= rules.tournament.whole) paid += GiveBadges(db, row, uids, rules, now);
    return paid;
}

// How many of its competitions have closed by `now`.
int64_t ClosedCompetitions(const TournamentRow& row, int64_t now) {
    // Closing times rise with the number, so the count can stop at the first competition still
    // open. With 60 minutes open and 30 of break they close 3600, 9000 and 14400 seconds after the
    // start; at exactly 9000 the answer is 2.
    int64_t closed = 0;
    while (closed < row.cCount && CompetitionEndUtc(row, closed) <= now) ++closed;
    return closed;
}

}  // namespace

int PayDueTournamentPrizes(Connection& db, int64_t now, const TournamentPrizeRules& rules) {
    int paid = 0;
    for (const TournamentRow& row : AllTournaments(db)) {
        if (row.finishedAt) continue;
        const int64_t closed = ClosedCompetitions(row, now);
        const bool ended = now >= TournamentEndUtc(row);
        // The end is tested apart from the count, so a tournament without competitions, which ends
        // at its start, is still marked finished.
        if (closed == row.paidOutCids && !ended) continue;
        const CustomTournamentConfig form = FormOf(row);
        for (int64_t cid = row.paidOutCids; cid < closed; ++cid) paid += PayCompetition(db, row, form, cid, rules, now);
        std::optional<int64_t> finishedAt;
        if (ended) {
            paid += PayTournamentEnd(db, row, form, rules, now);
            finishedAt = now;
        }
        UpdateTournamentPayout(db, row.tid, closed, finishedAt);
    }
    return paid;
}

}  // namespace LocalServer
