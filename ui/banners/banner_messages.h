// Area ui/banners: the banner strip at the top of screens that shows the server's short messages.
// MessageTopHeader and the banner list rules as plain functions: reading a stored record, keeping
// the messages that apply to this build and platform, and ordering them by importance.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct MessageTopHeader {
    std::string enabled;
    std::string message;
    std::string message_PL;
    std::string showtime;
    std::string priority;
    std::string build_min;
    std::string build_max;
    std::string banned_platforms;
};

namespace BannerMessages {

// One stored record: eight TAB-separated fields; any other count gives a disabled record.
MessageTopHeader Parse(std::string_view stored);
// The built-in message of offline play.
MessageTopHeader OfflineBanner();
// Only the characters of "01234567890.,".
std::string RemoveExtraText(std::string_view value);
// Whether `platform` is one of the comma-separated integers of `banned` ("2,3" bans 2 and 3;
// "-1" and "12" ban neither 1 nor 2).
bool IsBanned(std::string_view banned, int platform);
// Removes disabled messages, those banned on `platform` and those outside their build range.
void CleanMessages(std::vector<MessageTopHeader>& messages, int platform, int build);
// Priority "3" (and any unknown text) first in stored order, then "2", then the "1" and "0"
// messages shuffled with `drawBelow(n)` (an index 0 .. n - 1).
void SortByImportance(std::vector<MessageTopHeader>& messages, const std::function<int(int)>& drawBelow);

}  // namespace BannerMessages
