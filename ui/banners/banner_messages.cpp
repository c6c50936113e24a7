/*
 * Turns stored banner records into the ordered list that a strip shows. A record's text goes
 * through Parse, the collected messages through CleanMessages and the survivors through
 * SortByImportance; MessagesManager::RefreshMessages calls them in that order. Fields stay text
 * throughout and become numbers only where they are compared. Nothing is kept between calls, and
 * the random source is passed in, so a fixed one gives a repeatable order.
 */
#include "ui/banners/banner_messages.h"

#include "engine/core/number_text.h"

#include <algorithm>

namespace {

// Unreadable text counts as 0. As a lower build limit that lets every build from 0 up pass; as an
// upper limit it shuts out every build above 0.
int AsInt(std::string_view text) { return static_cast<int>(ParseInt(text).value_or(0)); }

// Gives one part more than there are separators, empty ones included: "2,,3" gives "2", "" and
// "3", and empty text gives one empty part. The parts are views into the text and must not outlive
// it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

namespace BannerMessages {

MessageTopHeader Parse(std::string_view stored) {
    const std::vector<std::string_view> f = Split(stored, '\t');
    // Empty fields still count, so a record without a message_PL text is valid, while a TAB inside
    // a message makes nine fields. The fallback's enabled "0" gets it dropped by CleanMessages.
    if (f.size() != 8) return {"0", "1", "1", "1", "0", "0", "0", "0"};
    return {std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3]),
            std::string(f[4]), std::string(f[5]), std::string(f[6]), std::string(f[7])};
}

MessageTopHeader OfflineBanner() {
    return {"1",
            "OFFLINE MODE\n- NO TRANSACTIONS USING COINS\n- CAN'T BEAT RECORDS ON TRAINING\n" + std::string(14, ' '),
            "",
            "1000",
            "3",
            "0",
            "99999999",
            "-1"};
}

// Separators stay as they are and are not converted: "PLN 1 250,50" becomes "1250,50".
std::string RemoveExtraText(std::string_view value) {
    std::string kept;
    for (char c : value)
        if (std::string_view("01234567890.,").find(c) != std::string_view::npos) kept += c;
    return kept;
}

bool IsBanned(std::string_view banned, int platform) {
    for (std::string_view part : Split(banned, ','))
        if (const auto value = ParseInt(part); value && *value == platform) return true;
    return false;
}

void CleanMessages(std::vector<MessageTopHeader>& messages, int platform, int build) {
    // Both build limits are inclusive: with limits 100 and 120, builds 100 and 120 keep the
    // message and 121 loses it.
    std::erase_if(messages, [platform, build](const MessageTopHeader& m) {
        return m.enabled == "0" || IsBanned(m.banned_platforms, platform) || build < AsInt(m.build_min) ||
               build > AsInt(m.build_max);
    });
}

void SortByImportance(std::vector<MessageTopHeader>& messages, const std::function<int(int)>& drawBelow) {
    if (messages.empty()) return;
    std::vector<MessageTopHeader> first, veryImportant, important, normal;
    for (MessageTopHeader& m : messages) {
        if (m.priority == "0")
            normal.push_back(std::move(m));
        else if (m.priority == "1")
            important.push_back(std::move(m));
        else if (m.priority == "2")
            veryImportant.push_back(std::move(m));
        else
            first.push_back(std::move(m));
    }
    std::vector<MessageTopHeader> mixed = std::move(important);
    mixed.insert(mixed.end(), normal.begin(), normal.end());
    const int size = static_cast<int>(mixed.size());
    // Takes out the item at each position in turn and puts it back at a drawn index. With A B C
    // and draws 2, 0, 1 the list becomes B C A, then C B A, then C A B. The clamp keeps a draw of
    // n itself within the list.
    for (int p = 0; p < size; ++p) {
        MessageTopHeader moved = std::move(mixed[p]);
        mixed.erase(mixed.begin() + p);
        const int r = std::clamp(drawBelow(size), 0, size - 1);
        mixed.insert(mixed.begin() + r, std::move(moved));
    }
    messages = std::move(first);
    messages.insert(messages.end(), veryImportant.begin(), veryImportant.end());
    messages.insert(messages.end(), mixed.begin(), mixed.end());
}

}  // namespace BannerMessages
