/*
 * Answers a request for one tournament with a list of tagged records: a JSON document of its
 * figures first, then the hill, the player's ticket, the jump conditions, the rewards and the
 * leader. GetTournamentData resolves the tournament and its clock moment once and passes that one
 * snapshot to the helpers, so the state, the competition and the hill in an answer belong
 * together. When the clock gives a negative competition number, the hill and the conditions are
 * those of competition 0, while the JSON keeps the clock's own number. Nothing here writes to the
 * database.
 */
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/record_payloads.h"
#include "server/scripts/tournament_in_play.h"
#include "server/scripts/tournament_scripts.h"
#include "server/tournaments/tournament_conditions.h"
#include "server/tournaments/tournament_standings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace LocalServer {

namespace {

// gmtime_r keeps the text in UTC whatever the host's time zone, so 0 gives "1970-01-01 00:00:00".
// Callers must pass seconds, not milliseconds.
std::string DateTimeText(int64_t utc) {
    const std::time_t time = static_cast<std::time_t>(utc);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// A strict server never shows a viewer the password; the game is told only that there is one.
std::string PasswordShown(const TournamentRow& row, const ServerConfig& config) {
    // An empty password passes unchanged in strict mode too: masking it would announce a password
    // where there is none.
    if (!config.strict || row.password.empty()) return row.password;
    return "***";
}

// The ordered_json type keeps the keys in the order written here, where plain nlohmann::json would
// sort them by name.
nlohmann::ordered_json TournamentJson(const ScriptContext& context, const TournamentInPlay& t,
                                      const CustomTournamentConfig& form, int64_t competitors) {
    const TournamentRow& row = t.row;
    const TournamentPrizeRules& prizes = context.config.tournamentPrizes;
    // The number of joined players gives ticketsFree, which is floored at 0: 8 tickets and 3
    // players leave 5, and a list longer than the tickets shows 0 instead of a negative number.
    const std::vector<TournamentPlayerRow> players = TournamentPlayers(context.db, row.tid);
    const int64_t joined = static_cast<int64_t>(players.size());
    // Each entry is a pair that begins with a string, which is what makes nlohmann build an object
    // from the braces; one entry of another shape would turn the whole value into an array.
    // currentCompetitionID is the clock's number as it stands and can be negative, unlike the
    // HILL_HID record.
    return {
        {"tid", row.tid},
        {"name", row.name},
        {"season_id", row.seasonId},
        {"competitionsCount", row.cCount},
        {"activePlayers", ActivePlayers(context.db, row.tid)},
        {"ctc", row.ctc},
        {"ticketsFree", std::max<int64_t>(row.tickets - joined, 0)},
        {"tickets", row.tickets},
        {"status", t.moment.state},
        {"stateInternal", t.moment.stateInternal},
        {"startDate", DateTimeText(row.startUtc)},
        {"singleTimeMins", row.scDur},
        {"intervalTimeBreakMins", row.scBreak},
        {"creatorName", row.creatorName},
        {"creatorUID", row.creatorUid},
        {"sortingType", form.orderType},
        {"promoteValue", form.promoteValue},
        {"prizePool", row.prizePool},
        {"worksFrom", row.worksFrom},
        {"worksTo", row.worksTo},
        {"rMinLevel", row.rMinLevel},
        {"rMaxLevel", row.rMaxLevel},
        {"rMinRating", row.rMinRating},
        {"rMaxRating", row.rMaxRating},
        {"password", PasswordShown(row, context.config)},
        {"rJoinFee", row.joinFee},
        {"rJoinFeeBase", row.joinFeeBase},
        {"trialJumps", row.trialJumps},
        {"attemptsFree", row.attemptsFree},
        {"attemptCost", row.attemptCost},
        {"attemptPaidQuant", row.attemptQuant},
        {"attemptsPaid", row.attemptsPaid},
        // Nothing passes the join fees on to the creator, so the creator has earned nothing.
        {"earnings", 0},
        {"currentCompetitionID", t.moment.cid},
        {"cccCount", competitors},
        {"ratingUpdate", 0},
        {"badgesMin", prizes.badgesMin},
        {"badgesMax", prizes.badgesMax},
        {"ads", 0},
        {"tidNext", row.tidNext},
        {"tidPrev", row.tidPrev},
        {"rMinCompPart_10", prizes.competition.tenPercent},
        {"rMinCompPart_50", prizes.competition.halfOf},
        {"rMinCompPart_100", prizes.competition.whole},
        {"rMinTourPart_10", prizes.tournament.tenPercent},
        {"rMinTourPart_50", prizes.tournament.halfOf},
        {"rMinTourPart_100", prizes.tournament.whole},
    };
}

// Both reward lists go out under the same tag, and the last two fields tell them apart: "1", "0"
// for rewardsSingle and "0", "1" for rewardsFinal. Places count from 1, and a reward of zero is
// left out without moving the others up: {500, 0, 100} gives records for places 1 and 3.
void AddRewardRecords(const CustomTournamentConfig& form, std::vector<Reply::Record>& records) {
    for (size_t place = 0; place < form.rewardsSingle.size(); ++place)
        if (form.rewardsSingle[place] > 0)
            records.push_back(
                {"T_COINREWARD:", std::to_string(place + 1), std::to_string(form.rewardsSingle[place]), "1", "0"});
    for (size_t place = 0; place < form.rewardsFinal.size(); ++place)
        if (form.rewardsFinal[place] > 0)
            records.push_back(
                {"T_COINREWARD:", std::to_string(place + 1), std::to_string(form.rewardsFinal[place]), "0", "1"});
}

}  // namespace

ScriptAnswer GetTournamentData(const ScriptContext& context) {
    const std::optional<TournamentInPlay> t = RequestedTournament(context);
    // The refusal is carried by the verdict alone; the body stays empty under a normal 200.
    if (!t) return {200, "", Verdict::Refused("no-tournament")};
    const TournamentRow& row = t->row;
    const CustomTournamentConfig form = FormOf(row);
    const int64_t cid = t->HillCid();
    // The test needs the clock's own number, because cid has already been raised to 0 and can no
    // longer tell a tournament without a current competition from one playing its first.
    const int64_t competitors = t->moment.cid < 0 ? 0 : CompetitionResults(context.db, row.tid, cid).size();
    // A missing hill is no refusal here: HILL_UID and HILL_INFO are left out and the other records
    // are still sent.
    const std::optional<TournamentHillRow> hill = FindTournamentHill(context.db, row.tid, cid);
    const CompetitionConditions conditions = ConditionsOf(row, cid);

    std::vector<Reply::Record> records = {{"TCJSON:", TournamentJson(context, *t, form, competitors).dump()}};
    if (hill) records.push_back({"HILL_UID:", hill->hillUid});
    records.push_back({"TICKET:", HasJoined(context.db, row.tid, context.request.Param("uid")) ? "1" : "0"});
    records.push_back({"CONDITIONS:", NumberText(conditions.windAngle), NumberText(conditions.windStrength)});
    records.push_back({"NEXTACTION:", std::to_string(t->moment.nextAction)});
    records.push_back({"SEED:", std::to_string(conditions.seed)});
    AddRewardRecords(form, records);
    // The front line is taken as the leader, so this relies on TournamentStandings putting the
    // best player first. With no lines the record is left out, since front() must not be called on
    // an empty vector.
    const std::vector<StandingsLine> standings = TournamentStandings(context.db, row);
    if (!standings.empty()) records.push_back({"CURRENT_LEADER:", standings.front().uid, standings.front().name});
    if (hill)
        records.push_back({"HILL_INFO:", hill->name, std::to_string(hill->hs), hill->creatorName, hill->creatorUid});
    // This is the number the hill and the conditions above were looked up by, so it is 0, not
    // negative, before the start.
    records.push_back({"HILL_HID:", std::to_string(cid)});
    return {.body = Reply::Records(Reply::Nul, records)};
}

}  // namespace LocalServer
