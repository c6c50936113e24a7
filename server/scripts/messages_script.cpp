/*
 * Turns the banner rows of the database into the reply body, in the order Banners returns them:
 * numbers are written as decimal text and the other fields go in unchanged.
 */
#include "server/scripts/messages_script.h"

#include "server/http/reply.h"
#include "server/tables/banner_rows.h"

namespace LocalServer {

ScriptAnswer GetMessages(const ScriptContext& context) {
    using std::to_string;
    std::vector<Reply::Record> lines;
    for (const Banner& banner : Banners(context.db))
        lines.push_back({banner.enabled, banner.message, banner.messagePl, to_string(banner.showtime), banner.priority,
                         to_string(banner.buildMin), to_string(banner.buildMax), banner.bannedPlatforms});
    return {.body = Reply::Lines(lines)};
}

}  // namespace LocalServer
