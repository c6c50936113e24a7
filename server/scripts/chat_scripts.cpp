/*
 * Serves the global chat from the database: the newest id, the newest messages under the server's
 * time, and the posting of one message. A post goes through PostRefusal with its raw text, then
 * through StripMarkup, then into the table, and the first check that fails ends it with a RES
 * record. Nothing is kept in memory between requests, so the pause between two posts is measured
 * from the time the database gives for the player's last one, on the same clock that stamps new
 * rows.
 */
#include "server/scripts/chat_scripts.h"

#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/chat_rows.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

namespace LocalServer {

namespace {

// "yyyy-MM-dd HH:mm:ss" in UTC.
std::string UtcText(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    // A four-digit year makes 19 characters and a NUL, well within the 32 bytes; strftime leaves
    // the buffer's content undefined when the text does not fit.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Characters as the player typed them: every byte that does not continue a UTF-8 sequence.
size_t CharacterCount(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx, so the mask leaves exactly 0x80 for them: a
    // letter of three bytes counts once, by its first byte.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string IdReply(int64_t id) { return Reply::Lines({{"CHATID:", std::to_string(id)}}); }

ScriptAnswer Refuse(std::string_view reason) {
    return {200, Reply::Lines({{"RES:", "0", std::string(reason)}}), Verdict::Refused(reason)};
}

// The order of the checks decides which reason is given when several apply, and the account must
// be found before its ban can be read.
std::optional<std::string_view> PostRefusal(const ScriptContext& context, std::string_view uid,
                                            std::string_view content) {
    const std::optional<AccountRow> account = FindAccount(context.db, uid);
    if (!account) return ChatRefusal::UnknownPlayer;
    if (account->banChat) return ChatRefusal::Banned;
    // The length is that of the raw text, tags included: 195 letters inside "<b>" and "</b>" are
    // 202 characters and refused, though only 195 would be kept.
    if (CharacterCount(content) > ChatMaxCharacters) return ChatRefusal::TooLong;
    const std::optional<int64_t> last = LastChatMessageAt(context.db, uid);
    // A player with no earlier message has no pause to wait for. After a post at second 100, one
    // at 104 is refused and one at 105 passes.
    if (last && context.clock.Now() - *last < ChatPostPauseSeconds) return ChatRefusal::TooSoon;
    return std::nullopt;
}

}  // namespace

// One pass from left to right: "a<b>c" gives "ac", and "1 < 2" loses only its bracket. In "<<b>x"
// the first bracket meets another one before any closing one and goes alone, then "<b>" goes
// whole, which leaves "x".
std::string StripMarkup(std::string_view text) {
    std::string kept;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t next = text.find('<', i + 1);
            // A bracket that a tag closes takes the tag with it; a lone one goes by itself.
            if (close != std::string_view::npos && (next == std::string_view::npos || close < next)) i = close;
            continue;
        }
        if (text[i] != '>') kept.push_back(text[i]);
    }
    return kept;
}

ScriptAnswer GetChatNotification(const ScriptContext& context) { return {.body = IdReply(NewestChatId(context.db))}; }

ScriptAnswer GetChatMessages(const ScriptContext& context) {
    // A missing or unreadable number counts as 1, 0 is raised to 1 and 9 is lowered to 6, so a
    // request asks the database for 50 to 300 messages.
    const int64_t pages = std::clamp<int64_t>(IntParam(context.request, "pages").value_or(1), 1, ChatMaxPages);
    std::vector<Reply::Record> records{{"SERTIME:", UtcText(context.clock.Now())}};
    for (const ChatRow& row : NewestChatMessages(context.db, pages * ChatPageSize))
        records.push_back({row.name, row.content, UtcText(row.at), std::to_string(row.id), row.uid});
    records.push_back({});
    return {.body = Reply::Records(Reply::Nul, records)};
}

ScriptAnswer AddChatMessage(const ScriptContext& context) {
    const std::string uid = context.request.Param("uid");
    const std::string raw = context.request.Param("content");
    if (const std::optional<std::string_view> refusal = PostRefusal(context, uid, raw)) return Refuse(*refusal);
    const std::string content = StripMarkup(raw);
    // This check must follow the stripping: "<b></b>" is a text of seven characters to
    // PostRefusal, and nothing is left of it here.
    if (content.empty()) return Refuse(ChatRefusal::Empty);
    const ChatRow row{
        .uid = uid, .name = StripMarkup(context.request.Param("name")), .content = content, .at = context.clock.Now()};
    return {.body = IdReply(InsertChatMessage(context.db, row))};
}

}  // namespace LocalServer
