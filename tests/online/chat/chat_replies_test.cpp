// The chat scripts' replies as the game reads them: the ids of "CHATID:" records, the server's
// time in the title from records of every length, message rows of the wrong shape, refusals, and
// dates as the list shows them.
#include "online/chat/chat_replies.h"
#include "online/chat/chat_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ChatRepliesTest, EveryChatIdRecordOfTwoFieldsGivesItsIdOrZero) {
    EXPECT_EQ(ChatReplies::ChatIds("CHATID:\t12"), (std::vector<int>{12}));
    // A record needs the exact name and two fields: the one with 4 and 5 and the one named XCHATID
    // are skipped. An id that is no number is kept as 0, and a carriage return at the end does no
    // harm.
    EXPECT_EQ(ChatReplies::ChatIds("CHATID:\t3\nCHATID:\tx\nCHATID:\t4\t5\nXCHATID:\t6\nCHATID:\t7\r\n"),
              (std::vector<int>{3, 0, 7}));
    // Too large for an int, so it counts as 0 too.
    EXPECT_EQ(ChatReplies::ChatIds("CHATID:\t99999999999"), (std::vector<int>{0}));
    EXPECT_TRUE(ChatReplies::ChatIds("").empty());
}

TEST(ChatRepliesTest, TheTitleTakesWhatTheTimeRecordHoldsFromItsFifteenthCharacter) {
    struct Case {
        const char* record;
        std::optional<std::string> title;
    };
    // "SERTIME:" with its tab is 9 characters and "2026-" is 5, so the title starts after 14 and
    // takes up to 11, such as "12-29 13:40". A shorter record gives what is left, and one of 14 or
    // fewer gives no title.
    const Case cases[] = {
        {"SERTIME:\t2026-12-29 13:40:05", "SHOUTBOX (12-29 13:40 UTC)"},
        {"SERTIME:\t2026-12-29 13:4", "SHOUTBOX (12-29 13:4 UTC)"},
        {"SERTIME:\t2026-1", "SHOUTBOX (1 UTC)"},
        {"SERTIME:\t2026-", std::nullopt},
        {"SERTIME:", std::nullopt},
        {"", std::nullopt},
        {"TIME:\t2026-12-29 13:40:05", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChatReplies::ServerTimeTitle(c.record), c.title) << c.record;
}

TEST(ChatRepliesTest, AMessageRowHasFiveFieldsOrIsAnEmptyMessage) {
    const ChatMessage read = ChatMessage::FromRow("ADA\thi there\t2026-12-29 10:00:00\t42\tu1");
    EXPECT_EQ(read.ID, 42);
    EXPECT_EQ(read.name, "ADA");
    EXPECT_EQ(read.content, "hi there");
    EXPECT_EQ(read.date, "2026-12-29 10:00:00");
    EXPECT_EQ(read.UID, "u1");
    // Rows of four, six and no fields.
    for (const char* row : {"ADA\thi\t2026\t42", "ADA\thi\t2026\t42\tu1\textra", ""}) {
        const ChatMessage empty = ChatMessage::FromRow(row);
        EXPECT_EQ(empty.ID, -1) << row;
        EXPECT_EQ(empty.name + empty.content + empty.date + empty.UID, "") << row;
    }
    // An id that is no number becomes -1 here, where ChatIds gives 0.
    EXPECT_EQ(ChatMessage(std::string_view("x1"), "", "", "", "").ID, -1);
}

TEST(ChatRepliesTest, OnlyARefusalNamesAReasonAndDatesLoseTheirYear) {
    EXPECT_EQ(ChatReplies::Refusal("RES:\t0\tchat-banned"), "chat-banned");
    EXPECT_EQ(ChatReplies::Refusal("CHATID:\t4"), std::nullopt);
    EXPECT_EQ(ChatReplies::Refusal("RES:\t1"), std::nullopt);
    EXPECT_EQ(ChatReplies::RefusalText("chat-banned"), "YOU ARE BANNED FROM THE CHAT");
    EXPECT_EQ(ChatReplies::ShownDate("2026-12-29 10:00:00"), "12-29 10:00:00");
    // Without a time of day the date is left whole.
    EXPECT_EQ(ChatReplies::ShownDate("2026-12-29"), "2026-12-29");
}

}  // namespace
