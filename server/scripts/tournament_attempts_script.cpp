/*
 * Sells a player a bundle of further attempts in the competition of a tournament that is open now.
 * The payment is consumed after all the other checks, so that none of their refusals costs the
 * player anything, and the attempts are added only once it has gone through.
 */
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/script_table.h"
#include "server/scripts/tournament_in_play.h"
#include "server/scripts/tournament_scripts.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/payment_rows.h"
#include "server/tables/tournament_result_rows.h"

#include <string>

namespace LocalServer {

namespace {

ScriptAnswer NotBought(std::string_view reason) {
    return {200, Reply::Records(Reply::Nul, {{"RES:", "NO", std::string(reason)}}), Verdict::Refused(reason)};
}

}  // namespace

ScriptAnswer BuyTournamentAttempts(const ScriptContext& context) {
    const std::string uid = context.request.Param("uid");
    const std::optional<TournamentInPlay> t = RequestedTournament(context);
    if (!t) return NotBought("no-tournament");
    const std::optional<AccountRow> account = FindAccount(context.db, uid);
    if (!account) return NotBought("unknown-player");
    if (account->banRival) return NotBought("banned");
    const TournamentRow& row = t->row;
    if (!HasJoined(context.db, row.tid, uid)) return NotBought("not-joined");
    // Attempts count for the competition open now; bought for a closed one they would buy nothing.
    if (!t->IsOpen()) return NotBought("not-open");
    const int64_t cid = t->moment.cid;
    // The bundle must fit whole: with a limit of 6 and bundles of 3, a player who has bought 3 may
    // buy again (3 + 3 = 6), but one with 4 may not.
    if (PaidBought(context.db, row.tid, cid, uid) + row.attemptQuant > row.attemptsPaid) return NotBought("limit");
    const std::string by = std::string(Scripts::TournamentBuyAttempts) + ":" + std::to_string(row.tid);
    // A cost of 0 skips the payment altogether. The text handed over with it names the script and
    // the tournament, as in "tc/user/buyAtt.php:12".
    if (row.attemptCost > 0 && !ConsumePayment(context.db, uid, row.attemptCost, by, context.clock.Now()))
        return NotBought("no-payment");
    AddPaidBought(context.db, row.tid, cid, uid, row.attemptQuant);
    return {.body = Reply::Records(Reply::Nul, {{"RES:", "OK"}})};
}

}  // namespace LocalServer
