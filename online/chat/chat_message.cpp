/*
 * Builds chat messages from ready values or from a reply row, turning an id given as text into an
 * int.
 */
#include "online/chat/chat_message.h"

#include "engine/core/number_text.h"
#include "online/replies/reply_records.h"

#include <limits>
#include <utility>

namespace {

int IdOf(std::string_view text) {
    const std::optional<int64_t> id = ParseInt(text);
    // The parsed value has 64 bits, so its range is checked before the cast: "3000000000" is a
    // valid number but becomes -1.
    if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(*id);
}

}  // namespace

ChatMessage::ChatMessage(int id, std::string name, std::string content, std::string date, std::string uid)
    : ID(id), name(std::move(name)), content(std::move(content)), date(std::move(date)), UID(std::move(uid)) {}

ChatMessage::ChatMessage(std::string_view id, std::string name, std::string content, std::string date, std::string uid)
    : ChatMessage(IdOf(id), std::move(name), std::move(content), std::move(date), std::move(uid)) {}

ChatMessage ChatMessage::FromRow(std::string_view row) {
    const ReplyFields fields = SplitFields(row);
    if (fields.size() != 5) return {-1, "", "", "", ""};
    // The row has the id fourth and the constructor takes it first. Passed as text, it selects the
    // constructor that parses it.
    return {fields[3], std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), std::string(fields[4])};
}
