// The global chat's scripts, unsigned as the game sends them, so the server judges every post
// itself. chat/get_notification.php answers the newest message id as the LF record "CHATID:\tid".
// chat/get_messages.php answers the newest `pages` pages of 50 messages (1 to 6), NUL-separated:
// first "SERTIME:\tyyyy-MM-dd HH:mm:ss" on the server's clock, then one row per message, oldest
// first, as "name\tcontent\tdate\tid\tuid", then an empty last record. chat/add_message.php posts
// one message for a registered uid not banned from the chat, at most one per uid every 5 s, of at
// most 200 characters, with markup removed from its name and text; it answers the new id as the
// notification does, and a refusal as the LF record "RES:\t0\treason".
#pragma once

#include "server/scripts/script.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace LocalServer {

constexpr int64_t ChatPageSize = 50;
constexpr int64_t ChatMaxPages = 6;
constexpr int64_t ChatPostPauseSeconds = 5;
constexpr size_t ChatMaxCharacters = 200;

namespace ChatRefusal {
constexpr std::string_view UnknownPlayer = "unknown-player";
constexpr std::string_view Banned = "chat-banned";
constexpr std::string_view TooSoon = "too-soon";
constexpr std::string_view TooLong = "too-long";
constexpr std::string_view Empty = "empty";
}  // namespace ChatRefusal

ScriptAnswer GetChatNotification(const ScriptContext& context);
ScriptAnswer GetChatMessages(const ScriptContext& context);
ScriptAnswer AddChatMessage(const ScriptContext& context);

// The text without anything between angle brackets, and without any angle bracket left alone, so
// that no reader of the board finds a tag in it.
std::string StripMarkup(std::string_view text);

}  // namespace LocalServer
