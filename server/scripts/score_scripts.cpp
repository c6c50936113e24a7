/*
 * Takes in a player's score summary and serves the leaderboard pages. AddScore checks the
 * signature, reads the numbers through SummaryOf, stamps the server's time and applies the ban or
 * the score bound. It stores the row before it asks for the player's place, so that the answer
 * counts the new summary. GetScores checks the page and the board before it reads any lines.
 */
#include "server/scripts/score_scripts.h"

#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/record_payloads.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/built_in_hills.h"
#include "server/tables/score_rows.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

namespace {

// The summary's parameters that no leaderboard reads, kept as they were sent.
constexpr const char* ExtraParameters[] = {"lastrecorddate",
                                           "quality",
                                           "avgFPS",
                                           "did",
                                           "ver",
                                           "bi",
                                           "sys",
                                           "jumps100",
                                           "jumps250",
                                           "adtra",
                                           "adcup",
                                           "easy_mode",
                                           "play_session_count",
                                           "in_game_time",
                                           "settings_serialized"};

// The values go in as strings whatever they hold, so an odd text in one of these parameters is not
// a reason to refuse the summary as a bad number.
std::string ExtraJson(const ScriptRequest& request) {
    nlohmann::json extra = nlohmann::json::object();
    for (const char* name : ExtraParameters) extra[name] = request.Param(name);
    return extra.dump();
}

// Nothing but the verdict tells why: the body is empty and the status is 200.
ScriptAnswer Unreadable(std::string_view reason) { return {200, "", Verdict::Refused(reason)}; }

// The summary as sent, or nothing when one of the numbers the leaderboards read does not parse.
std::optional<ScoreRow> SummaryOf(const ScriptRequest& request) {
    const std::optional<double> score = NumberOf(request.Param("score"));
    const std::optional<double> level = NumberOf(request.Param("level"));
    const std::optional<int64_t> jumps = IntParam(request, "jumpsall");
    const std::optional<int64_t> coins = IntParam(request, "coins");
    const std::optional<int64_t> coinsAcc = IntParam(request, "coinsAccumulated");
    const std::optional<int64_t> nation = IntParam(request, "nation");
    // One unreadable number refuses the whole summary, even when the score itself is fine.
    if (!score || !level || !jumps || !coins || !coinsAcc || !nation) return std::nullopt;
    return ScoreRow{.uid = request.Param("uid"),
                    .name = request.Param("name"),
                    .score = *score,
                    .level = *level,
                    .jumps = *jumps,
                    .coins = *coins,
                    .coinsAcc = *coinsAcc,
                    .nation = *nation,
                    .description = request.Param("profileDescription"),
                    .extraJson = ExtraJson(request)};
}

}  // namespace

ScriptAnswer AddScore(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    // The score is signed as the text that was sent, so it must be hashed before any parsing:
    // "12.50" read and printed again would be "12.5" and give another hash.
    const std::string signedText = request.Param("name") + request.Param("score") + context.config.secretKey;
    if (request.Param("hash") != Crypto::Md5Hex(signedText)) return {200, "", std::string(Verdict::BadHash)};
    std::optional<ScoreRow> row = SummaryOf(request);
    if (!row) return Unreadable("bad-number");
    row->at = context.clock.Now();

    std::string verdict(Verdict::Ok);
    const std::optional<AccountRow> account = FindAccount(context.db, row->uid);
    // The ban is looked at before the bound, so a banned player's score of -5, or one far past the
    // bound, becomes 0 and the verdict stays "ok".
    if (account && account->banRival) {
        row->score = 0;
    } else if (row->score < 0 || row->score > ScoreBound()) {
        // Scores from 0 up to the bound itself pass. A refused row is still stored with its mark,
        // and the player still gets a place line; the refusal shows in the verdict only.
        row->refused = true;
        verdict = Verdict::Refused("score-bound");
    }
    PutScore(context.db, *row);
    const LeaderboardPlace place = RecordsPlace(context.db, row->uid);
    return {200, Reply::Lines({{std::to_string(place.place), std::to_string(place.players)}}), verdict};
}

ScriptAnswer GetScores(const ScriptContext& context) {
    const std::optional<int64_t> page = IntParam(context.request, "page");
    const std::optional<int64_t> type = IntParam(context.request, "resultsType");
    if (!page || *page < 0) return Unreadable("page");
    // This range check is what makes the cast below valid. It takes JUMPS as the last board, so a
    // board added after it would be refused until the limit here moves.
    if (!type || *type < 0 || *type > static_cast<int64_t>(LeaderboardType::JUMPS)) return Unreadable("type");
    const auto board = static_cast<LeaderboardType>(*type);
    // Coins and jumps are counts: a float's text would round the large ones.
    const bool counted = board == LeaderboardType::COINS || board == LeaderboardType::JUMPS;
    std::vector<Reply::Record> lines;
    for (const LeaderboardLine& line : LeaderboardPage(context.db, board, *page)) {
        // A float holds every whole number only up to 16777216, so 16777217 coins would print as
        // 16777216 through NumberText. llround turns the value into an integer, which prints in
        // full.
        const std::string value = counted ? std::to_string(std::llround(line.value)) : NumberText(line.value);
        lines.push_back({line.name, NumberText(line.level), value, line.uid});
    }
    return {.body = Reply::Lines(lines)};
}

}  // namespace LocalServer
