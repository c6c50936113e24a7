/*
 * Takes a player's result for the open competition and keeps the best one per player and
 * competition. UpdateMyTournamentResult checks the hash, reads the numbers, drops the all-zero
 * result, finds the tournament and asks Refusal whether the result may stand. Only then does it
 * fill in the fields the server decides for itself and compare the result with the stored one.
 * Every outcome is answered in the same form, a RES record with a flag and a reason.
 */
#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/record_payloads.h"
#include "server/scripts/tournament_in_play.h"
#include "server/scripts/tournament_scripts.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/score_rows.h"
#include "server/tables/tournament_result_rows.h"

#include <string>
#include <variant>

namespace LocalServer {

namespace {

// A distance beyond this share of the hill size is no jump the game can make there.
constexpr double DistanceBoundOfHillSize = 1.3;

// The flag and the verdict go together: "1" comes with the Ok verdict whatever the reason says,
// and "0" with a refusal naming it.
ScriptAnswer ResultAnswer(bool stored, std::string_view reason) {
    return {200, Reply::Records(Reply::Nul, {{"RES:", stored ? "1" : "0", std::string(reason)}}),
            stored ? std::string(Verdict::Ok) : Verdict::Refused(reason)};
}

// The result as sent, or why it cannot be read.
std::variant<TournamentResultRow, std::string_view> ResultOf(const ScriptRequest& request) {
    const std::optional<double> score = NumberOf(request.Param("score"));
    const std::optional<double> m1 = NumberOf(request.Param("length1"));
    const std::optional<double> m2 = NumberOf(request.Param("length2"));
    const std::optional<double> level = NumberOf(request.Param("level"));
    const std::optional<double> rating = NumberOf(request.Param("rating"));
    const std::optional<int64_t> attempts = IntParam(request, "attempts");
    const std::optional<int64_t> cid = IntParam(request, "hill_id");
    // These tests ask whether each number could be read, not whether it is zero, so a score of 0
    // passes here.
    if (!score || !m1 || !m2 || !level || !rating || !attempts || !cid) return "bad-number";
    TournamentResultRow row;
    row.cid = *cid;
    row.uid = request.Param("uid");
    row.name = request.Param("name");
    row.level = *level;
    row.rating = *rating;
    row.m1 = *m1;
    row.m2 = *m2;
    row.score = *score;
    row.attempts = *attempts;
    // This field alone is optional; when it is missing or unreadable the result is still taken,
    // with 0.
    row.bi = IntParam(request, "bi").value_or(0);
    return row;
}

// The game keeps a new result when it scores more, or as much over a longer total distance.
bool Beats(const TournamentResultRow& next, const TournamentResultRow& kept) {
    // With equal scores, jumps of 120 and 118 (238) beat 119 and 118 (237). A result equal in both
    // score and total does not beat the kept one, so sending the same result again changes
    // nothing.
    if (next.score != kept.score) return next.score > kept.score;
    return next.m1 + next.m2 > kept.m1 + kept.m2;
}

// Why the result may not stand, or nothing when it may.
std::optional<std::string_view> Refusal(const ScriptContext& context, const TournamentInPlay& t,
                                        const TournamentResultRow& result) {
    // The order decides which reason is reported: the account and its device first, then the ban,
    // the membership, the open competition, the attempts and the distances.
    const std::optional<AccountRow> account = FindAccount(context.db, result.uid);
    if (!account || account->did != context.request.Param("did")) return "unknown-player";
    if (account->banRival) return "banned";
    if (!HasJoined(context.db, t.row.tid, result.uid)) return "not-joined";
    // Being open is not enough: the result must also name the competition the clock is on now, so
    // one sent late for the previous hill is refused.
    if (!t.IsOpen() || result.cid != t.moment.cid) return "not-open";
    // Bought attempts count for this competition only. With 3 free and 2 bought, attempt numbers 1
    // to 5 are accepted, and 0 or 6 is refused.
    const int64_t allowed = t.row.attemptsFree + PaidBought(context.db, t.row.tid, result.cid, result.uid);
    if (result.attempts < 1 || result.attempts > allowed) return "attempts";
    const std::optional<TournamentHillRow> hill = FindTournamentHill(context.db, t.row.tid, result.cid);
    if (!hill) return "no-hill";
    // On a hill of size 140 the bound is 182, and each jump is tested against it separately. A
    // jump of exactly the bound still stands.
    const double bound = DistanceBoundOfHillSize * static_cast<double>(hill->hs);
    if (result.m1 < 0 || result.m2 < 0 || result.m1 > bound || result.m2 > bound) return "distance";
    return std::nullopt;
}

}  // namespace

ScriptAnswer UpdateMyTournamentResult(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    // The sender must join the same raw texts in this order with nothing between them. They are
    // hashed before any number is read, because "120.50" and "120.5" are the same score but give
    // different hashes.
    const std::string signedText = request.Param("name") + request.Param("score") + request.Param("tid") +
                                   request.Param("hill_id") + context.config.secretKey;
    if (request.Param("hash") != Crypto::Md5Hex(signedText)) {
        ScriptAnswer answer = ResultAnswer(false, "hash");
        // ResultAnswer can only produce an ordinary refusal, so the verdict is replaced here to
        // set a bad hash apart; the body stays the same.
        answer.verdict = std::string(Verdict::BadHash);
        return answer;
    }
    std::variant<TournamentResultRow, std::string_view> read = ResultOf(request);
    if (const auto* problem = std::get_if<std::string_view>(&read)) return ResultAnswer(false, *problem);
    // This is a reference into the variant, so the fields set below change the object that is
    // stored at the end.
    TournamentResultRow& result = std::get<TournamentResultRow>(read);
    // The game sends its stored result at every look at the tournament, all zero before a jump.
    if (result.score == 0 && result.m1 == 0 && result.m2 == 0) return ResultAnswer(false, "no-result");
    const std::optional<TournamentInPlay> t = RequestedTournament(context);
    if (!t) return ResultAnswer(false, "no-tournament");
    if (const std::optional<std::string_view> refusal = Refusal(context, *t, result))
        return ResultAnswer(false, *refusal);

    // The tournament, the time and the nation come from the server's side and must be set before
    // the lookup and the store, which rely on them.
    result.tid = t->row.tid;
    result.at = context.clock.Now();
    const std::vector<ScoreRow> scores = ScoresOf(context.db, result.uid);
    // The nation is taken from the player's first score row, or is 0 when there is none.
    result.nation = scores.empty() ? 0 : scores.front().nation;
    const std::optional<TournamentResultRow> kept =
        FindTournamentResult(context.db, result.tid, result.cid, result.uid);
    // A result that does not beat the stored one is still answered as a success with reason
    // "kept", so the sender does not see it as refused.
    if (kept && !Beats(result, *kept)) return ResultAnswer(true, "kept");
    PutTournamentResult(context.db, result);
    return ResultAnswer(true, "stored");
}

}  // namespace LocalServer
