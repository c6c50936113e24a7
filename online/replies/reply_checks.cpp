/*
 * Decides whether a reply and its fields can be read at all. UnreadableReply goes from the cheap
 * tests to the walk over every byte and returns a fixed text as its reason; ReplyReadable adds the
 * log line. The field checks work on records that have already been split.
 */
#include "online/replies/reply_checks.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/serial/utf8.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

bool IsSeparatorOrText(uint8_t byte) {
    return byte == '\0' || byte == '\t' || byte == '\n' || byte == '\r' || (byte >= 0x20 && byte != 0x7F);
}

bool StartsAsHtml(std::string_view reply) {
    const size_t first = reply.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && reply[first] == '<';
}

}  // namespace

std::optional<std::string_view> UnreadableReply(std::string_view reply, size_t largest) {
    if (reply.size() > largest) return "too long";
    if (StartsAsHtml(reply)) return "an HTML page";
    for (size_t at = 0; at < reply.size();) {
        // A length of 0 has to end the loop, since `at` would no longer move.
        const size_t length = Utf8SequenceAt(reply, at);
        if (length == 0) return "not UTF-8";
        // Only single bytes are tested, as the bytes of longer sequences are all 0x80 or above.
        if (length == 1 && !IsSeparatorOrText(static_cast<uint8_t>(reply[at]))) return "a control byte";
        at += length;
    }
    return std::nullopt;
}

void LogRefusedReply(std::string_view what, std::string_view why) {
    Log::Warning(std::string(what) + " REPLY REFUSED: " + std::string(why));
}

bool ReplyReadable(std::string_view reply, size_t largest, std::string_view what) {
    const std::optional<std::string_view> why = UnreadableReply(reply, largest);
    if (why) LogRefusedReply(what, *why);
    return !why;
}

bool IsKeyField(std::string_view field) {
    // A lone colon is no key; the shortest one is a character and its colon.
    if (field.size() < 2 || field.back() != ':') return false;
    for (char c : field.substr(0, field.size() - 1))
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::optional<int> ReadInt(std::string_view field) {
    // Read as 64 bits first, so 2147483648 gives nothing instead of wrapping to a negative int.
    const std::optional<int64_t> value = ParseInt(field);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

// Splitting an empty text leaves one empty field, not none. A record of a lone CR counts too, once
// SplitFields has dropped the CR.
bool IsEmptyRecord(const ReplyFields& record) { return record.size() == 1 && record[0].empty(); }
