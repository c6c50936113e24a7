/*
 * Lets a player join a tournament and answers with the list of tournaments that player has joined.
 * JoinTournament runs its checks in a fixed order and stops at the first that fails, with the
 * reason added to the list. The join fee is taken only after every other check has passed, and the
 * player's row is inserted last, so the list in a successful answer already holds the new
 * tournament.
 */
#include "competition/tournament/custom_tournament_config.h"
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/script_table.h"
#include "server/scripts/tournament_asset_scripts.h"
#include "server/server_clock.h"
#include "server/tables/payment_rows.h"
#include "server/tables/score_rows.h"
#include "server/tables/tournament_rows.h"
#include "server/tables/wallet_rows.h"
#include "server/tournaments/tournament_clock.h"

#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

namespace {

// The game reads the joined list from every answer, a refusal's too, so each one lists it.
std::vector<Reply::Record> JoinedRecords(Connection& db, const std::string& uid) {
    std::vector<Reply::Record> records;
    for (int64_t tid : TournamentsJoinedBy(db, uid)) records.push_back({"TID:", std::to_string(tid)});
    return records;
}

// The reason goes out twice, as ERR and as the second field of RES, and once more in the verdict.
// The whole reply is escaped after the records are joined, as in the successful answer.
ScriptAnswer Refused(Connection& db, const std::string& uid, std::string_view reason) {
    std::vector<Reply::Record> records = JoinedRecords(db, uid);
    records.push_back({"ERR:", std::string(reason)});
    records.push_back({"RES:", "0", std::string(reason)});
    return {200, Reply::Escaped(Reply::Records(Reply::Nul, records)), Verdict::Refused(reason)};
}

// The model's requirement check on the row's bounds; without the rating it asks of the level alone.
CustomTournamentConfig Requirements(const TournamentRow& row, bool withRating) {
    // Without the rating its two bounds keep the defaults of CustomTournamentConfig, so the
    // level-only check depends on those defaults letting a player's rating through.
    CustomTournamentConfig config;
    config.rMinLevel = static_cast<int>(row.rMinLevel);
    config.rMaxLevel = static_cast<int>(row.rMaxLevel);
    if (withRating) {
        config.rMinRating = static_cast<int>(row.rMinRating);
        config.rMaxRating = static_cast<int>(row.rMaxRating);
    }
    return config;
}

struct Player {
    std::string name;
    int level = 0;
    int rating = 0;
};

// The server's own rows, never the client's word: a player without an accepted summary is at
// level 0.
Player PlayerOf(Connection& db, const std::string& uid) {
    Player player;
    // Each accepted score overwrites the one before, so the last accepted row in the order of
    // ScoresOf decides the name and the level.
    for (const ScoreRow& score : ScoresOf(db, uid))
        if (!score.refused) {
            player.name = score.name;
            player.level = static_cast<int>(score.level);
        }
    // The rating comes from the wallet, not the scores; a player without a wallet counts as rating
    // 0.
    if (const std::optional<WalletRow> wallet = FindWallet(db, uid)) player.rating = static_cast<int>(wallet->rating);
    return player;
}

}  // namespace

ScriptAnswer JoinTournament(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    Connection& db = context.db;
    const std::string uid = request.Param("uid");
    if (request.Param("isDownload") != "True") return Refused(db, uid, "bad-request");
    const std::optional<int64_t> tid = IntParam(request, "asset_id");
    const std::optional<TournamentRow> tournament = tid ? FindTournament(db, *tid) : std::nullopt;
    if (!tournament) return Refused(db, uid, "NO SUCH TOURNAMENT");
    const int64_t now = context.clock.Now();
    // State 2 is the only one that bars joining, so a tournament already running still takes
    // players.
    if (TournamentClockAt(*tournament, now).state == 2) return Refused(db, uid, "TOURNAMENT HAS ENDED");
    if (HasJoined(db, *tid, uid)) return Refused(db, uid, "YOU HAVE JOINED ALREADY");
    // The last ticket can be used: with 8 tickets the eighth player finds 7 rows and passes, the
    // ninth finds 8 and is refused.
    if (tournament->tickets <= static_cast<int64_t>(TournamentPlayers(db, *tid).size()))
        return Refused(db, uid, "NO TICKETS LEFT");
    const Player player = PlayerOf(db, uid);
    // The check runs twice because it gives only yes or no: first on the level alone, then with
    // the rating, so that a failure of the second can be put down to the rating.
    if (!Requirements(*tournament, false).DoIFullfillRequirements(player.level, player.rating))
        return Refused(db, uid, "YOUR LEVEL IS OUT OF THE REQUIRED RANGE");
    if (!Requirements(*tournament, true).DoIFullfillRequirements(player.level, player.rating))
        return Refused(db, uid, "YOUR RATING IS OUT OF THE REQUIRED RANGE");
    if (context.config.strict && !tournament->password.empty() && request.Param("password") != tournament->password)
        return Refused(db, uid, "WRONG PASSWORD");
    // Both parts of the fee are paid as one sum, so 100 and 20 need a single payment of 120.
    const int64_t fee = tournament->joinFee + tournament->joinFeeBase;
    std::optional<int64_t> payment;
    if (fee > 0) {
        // Consuming the payment changes stored data, so it must stay behind all the refusals
        // above; otherwise a player turned away would lose it. The payment is tied to this
        // tournament by the script's name, a colon and the tid.
        payment = ConsumePayment(db, uid, fee, std::string(Scripts::GetAsset) + ":" + std::to_string(*tid), now);
        if (!payment) return Refused(db, uid, "NO PAYMENT FOR THE JOIN FEE");
    }
    // A free tournament has no payment, which the row records as 0.
    InsertTournamentPlayer(db, {*tid, uid, player.name, now, fee, payment.value_or(0)});
    return {.body = Reply::Escaped(Reply::Records(Reply::Nul, JoinedRecords(db, uid)))};
}

}  // namespace LocalServer
