#include "online/replies/reply_checks.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The length of the UTF-8 sequence at `at`, or 0 when it is not a well-formed one (overlong forms,
// surrogates and code points past U+10FFFF included).
size_t Utf8SequenceAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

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
        const size_t length = Utf8SequenceAt(reply, at);
        if (length == 0) return "not UTF-8";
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
    if (field.size() < 2 || field.back() != ':') return false;
    for (char c : field.substr(0, field.size() - 1))
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::optional<int> ReadInt(std::string_view field) {
    const std::optional<int64_t> value = ParseInt(field);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

bool IsEmptyRecord(const ReplyFields& record) { return record.size() == 1 && record[0].empty(); }
