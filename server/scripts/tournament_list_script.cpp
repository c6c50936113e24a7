/*
 * Builds one page of the tournament list: ViewTournaments filters all tournaments, sorts what is
 * left, cuts out the page and turns each tournament into a row of text fields. Filtering and
 * sorting come before the cut, so the page number counts only matching tournaments. Names go
 * through Listed on their way into a row, because a stray divider in one would shift the fields
 * after it.
 */
#include "server/scripts/tournament_list_script.h"

#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/tables/tournament_rows.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string>
#include <vector>

namespace LocalServer {

namespace {

constexpr int64_t TournamentAssetType = 2;

// A text as a row field: a control character would end the field or the row, and a backslash
// could make the segments' divider.
std::string Listed(std::string text) {
    // The cast matters where char is signed: the bytes of a UTF-8 letter such as "é" would be
    // negative, fall below 0x20 and be blanked.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values. It
    // works byte by byte, so letters of several bytes are not folded as letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string StartText(int64_t at) {
    const std::time_t time = static_cast<std::time_t>(at);
    std::tm moment{};
    gmtime_r(&time, &moment);
    char text[24];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &moment);
    return text;
}

// Short enough for one line of a tile.
std::string Description(const TournamentRow& row) { return "STARTS " + StartText(row.startUtc) + " UTC"; }

// The game reads these by position. Description and StartText need no Listed, as they hold only
// fixed words and digits.
Reply::Record Fields(Connection& db, const TournamentRow& row) {
    return {std::to_string(row.tid),
            std::to_string(TournamentAssetType),
            Listed(row.name),
            Description(row),
            Listed(row.creatorName),
            StartText(row.startUtc),
            std::to_string(TournamentPlayers(db, row.tid).size()),
            std::to_string(row.tickets),
            std::to_string(row.cCount),
            std::to_string(row.joinFee + row.joinFeeBase)};
}

}  // namespace

ScriptAnswer ViewTournaments(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::optional<int64_t> page = IntParam(request, "page");
    const std::string owned = request.Param("owned");
    // Both "page" and "owned" are required; a missing "owned" is refused, not taken as "0".
    if (!page || *page < 0 || (owned != "0" && owned != "1")) return {200, "", Verdict::Refused("bad-request")};
    const std::string uid = request.Param("uid");
    const std::string nameText = Lower(request.Param("customFilter"));
    std::vector<TournamentRow> listed;
    for (TournamentRow& row : AllTournaments(context.db)) {
        // A finished tournament is hidden from its creator too, as this test comes before
        // ownership matters.
        if (row.finishedAt || (owned == "1" && row.creatorUid != uid)) continue;
        if (!nameText.empty() && Lower(row.name).find(nameText) == std::string::npos) continue;
        listed.push_back(std::move(row));
    }
    // The higher tid counts as newer; the start time plays no part in the order.
    std::sort(listed.begin(), listed.end(),
              [](const TournamentRow& a, const TournamentRow& b) { return a.tid > b.tid; });
    // The header record is sent even when no tournament matches.
    std::vector<Reply::Record> records{{TournamentPageHeader}};
    // Capping the start at the list's size keeps the loop in range: with 14 tournaments page 1
    // runs from 10 to 14, while page 2 starts and ends at 14 and yields the header alone.
    const size_t from = static_cast<size_t>(std::min<int64_t>(*page * TournamentPageRows, listed.size()));
    const size_t to = std::min(listed.size(), from + TournamentPageRows);
    for (size_t i = from; i < to; ++i) records.push_back(Fields(context.db, listed[i]));
    return {.body = Reply::Records(Reply::Nul, records)};
}

}  // namespace LocalServer
