/*
 * Reads the chat scripts' replies as plain functions that keep no state. Ids and refusals are
 * looked for record by record, split at line breaks, and an empty optional means that the reply
 * holds no such thing.
 */
#include "online/chat/chat_replies.h"

#include "engine/core/number_text.h"
#include "online/replies/reply_records.h"

#include <cstdint>

namespace ChatReplies {

std::vector<int> ChatIds(std::string_view reply) {
    std::vector<int> ids;
    for (const ReplyFields& record : ReadRecords(reply, '\n')) {
        if (record.size() != 2 || !HasKey(record, "CHATID:")) continue;
        const std::optional<int64_t> id = ParseInt(record[1]);
        // A negative, too large or unreadable id still takes its place as 0, whereas a record of
        // another shape is skipped.
        ids.push_back(id && *id >= 0 && *id <= INT32_MAX ? static_cast<int>(*id) : 0);
    }
    return ids;
}

std::optional<std::string> ServerTimeTitle(std::string_view record) {
    constexpr size_t Start = 14, Length = 11;
    // The length check keeps substr from throwing on a start beyond the end. A record of 20
    // characters gives the 6 from position 14.
    if (record.find("SERTIME:") == std::string_view::npos || record.size() <= Start) return std::nullopt;
    return std::string(Title) + " (" + std::string(record.substr(Start, Length)) + " UTC)";
}

std::optional<std::string> Refusal(std::string_view reply) {
    // A refusal without a reason returns an empty string rather than nullopt, so the caller still
    // sees a refusal and RefusalText gives its general last line.
    for (const ReplyFields& record : ReadRecords(reply, '\n'))
        if (HasKey(record, "RES:") && record.size() >= 2 && record[1] == "0")
            return record.size() > 2 ? std::string(record[2]) : std::string();
    return std::nullopt;
}

std::string RefusalText(std::string_view reason) {
    if (reason == "chat-banned") return "YOU ARE BANNED FROM THE CHAT";
    if (reason == "too-soon") return "WAIT 5 SECONDS BETWEEN MESSAGES";
    if (reason == "too-long") return "THE MESSAGE IS TOO LONG";
    if (reason == "unknown-player") return "REGISTER YOUR ACCOUNT TO WRITE IN THE CHAT";
    return "THE MESSAGE WAS NOT SENT";
}

std::string ShownDate(const std::string& date) { return date.size() > 10 ? date.substr(5) : date; }

}  // namespace ChatReplies
