// What the chat scripts answer, read: the ids of "CHATID:" records, the title that shows the
// server's time, the reason a post was refused, and a date as the list shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ChatReplies {

constexpr const char* Title = "SHOUTBOX";

// Every record of exactly "CHATID:" and an id, in reply order; an id that does not read is 0.
std::vector<int> ChatIds(std::string_view reply);
// "SHOUTBOX (" + the 11 characters from position 14 of a record holding "SERTIME:" + " UTC)". A
// record too short for all of them shows what it has; nothing when it holds no "SERTIME:" or
// nothing stands at position 14.
std::optional<std::string> ServerTimeTitle(std::string_view record);
// The reason of a refused post ("RES:\t0\treason"); nothing when the reply refuses nothing.
std::optional<std::string> Refusal(std::string_view reply);
// What the player reads for a refusal's reason.
std::string RefusalText(std::string_view reason);
// A date longer than 10 characters without its first 5: "yyyy-MM-dd HH:mm:ss" shows as
// "MM-dd HH:mm:ss".
std::string ShownDate(const std::string& date);

}  // namespace ChatReplies
