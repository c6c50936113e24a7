/*
 * Answers one page of the hill list. ViewHills parses the request's numbers, refuses a set it
 * cannot use, and passes the rest to HillPage as one query, whose rows it writes in the order they
 * come. The name filter and the uid go into the query as sent, without a check here.
 */
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/hill_scripts.h"
#include "server/tables/hill_rows.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

namespace {

// A fraction 0..1 in at most four decimals without trailing zeros: "1", "0.5", "0.3333".
std::string RatingText(double rating) {
    // A rating of 0 to 1 takes six characters and a NUL, so 16 bytes are ample.
    char text[16];
    // The four decimals are always written, so the zeros taken off below end at the point at the
    // latest and never reach the whole part: "1.0000" becomes "1." and then "1", and "0.0000"
    // becomes "0", not an empty text.
    std::snprintf(text, sizeof text, "%.4f", rating);
    std::string written = text;
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
    return written;
}

}  // namespace

ScriptAnswer ViewHills(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::optional<int64_t> page = IntParam(request, "page");
    const std::optional<int64_t> filter = IntParam(request, "filter");
    const std::optional<int64_t> lowest = IntParam(request, "filterHSMin");
    const std::optional<int64_t> highest = IntParam(request, "filterHSMax");
    // The filter's range must be checked before the cast to HillFilter below. The two HS bounds
    // only have to be numbers; their order is not compared here.
    if (!page || *page < 0 || !filter || *filter < 0 || *filter >= HillFilterCount || !lowest || !highest)
        return {200, "", Verdict::Refused("bad-request")};
    const HillPageQuery query{*page,
                              static_cast<HillFilter>(*filter),
                              request.Param("customFilter"),
                              *lowest,
                              *highest,
                              request.Param("uid")};
    std::vector<Reply::Record> rows;
    for (const HillRow& hill : HillPage(context.db, query))
        rows.push_back({hill.name, std::to_string(hill.id), std::to_string(hill.hs), hill.creatorName,
                        RatingText(hill.rating), std::to_string(hill.downloads)});
    // Every row ends with a NUL: the text after the last one is no row.
    if (!rows.empty()) rows.emplace_back();
    return {.body = Reply::Records(Reply::Nul, rows)};
}

}  // namespace LocalServer
