// The chat scripts as the server decides them: the board's pages and its newest id, and every post
// judged on the server, since the game sends them unsigned: who may post, how often, how long, and
// with what markup left in.
#include "server/scripts/chat_scripts.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LocalServer;

namespace {

// Every helper sends a real request through the fixture's server and hands back the reply body, so
// a test judges the wire text first and then reads the stored rows straight from the server. Both
// accounts exist before a test body runs; any other uid, such as "nobody", counts as unregistered.
class ChatScriptsTest : public ServerTest {
protected:
    ChatScriptsTest() {
        server.SeedAccount({.uid = "u1", .did = "d1"}, {});
        server.SeedAccount({.uid = "u2", .did = "d2"}, {});
    }

    // A missing reply or another status fails the test here but does not stop it; the caller then
    // compares against an empty string.
    std::string Post(std::string_view script, const std::string& query) {
        const httplib::Result reply = PostScript(script, query);
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
    // Both values go into the query as they stand, so content must already be form-encoded:
    // "hello+there" arrives as "hello there", and the name as "ADAM M".
    std::string Send(const std::string& uid, const std::string& content) {
        return Post(Scripts::ChatAddMessage, "uid=" + uid + "&name=ADAM+M&content=" + content);
    }
    // Reads the newest log row, so call it straight after the request it is about. With an empty
    // log, back() has nothing to return.
    std::string Verdict() const { return server.RequestLog().back().verdict; }

    // Cuts the body at its NULs and keeps what follows the last one. "a\0b\0" gives "a", "b" and
    // "", so a body that ends in a NUL shows a final empty record, and an empty body gives one
    // empty record.
    std::vector<std::string> Records(const std::string& body) {
        std::vector<std::string> records;
        size_t start = 0;
        for (size_t end; (end = body.find('\0', start)) != std::string::npos; start = end + 1)
            records.push_back(body.substr(start, end - start));
        records.push_back(body.substr(start));
        return records;
    }
};

TEST_F(ChatScriptsTest, APostIsStoredAndItsIdAnsweredAndNotified) {
    // An empty board reports 0 as its newest id; the first post then takes id 1.
    EXPECT_EQ(Post(Scripts::ChatNotification, "uid=u2"), "CHATID:\t0");
    EXPECT_EQ(Send("u1", "hello+there"), "CHATID:\t1");
    EXPECT_EQ(Verdict(), "ok");
    EXPECT_EQ(Post(Scripts::ChatNotification, "uid=u2"), "CHATID:\t1");
    const std::vector<ChatRow> board = server.ReadChat();
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].uid, "u1");
    EXPECT_EQ(board[0].name, "ADAM M");
    EXPECT_EQ(board[0].content, "hello there");
}

TEST_F(ChatScriptsTest, PostsTheServerMustRefuse) {
    server.SetChatBan("u2", true);
    // This row takes id 1 and counts as u1's last post, which is why the accepted posts below are
    // answered with 2 and 3.
    server.SeedChatMessage({.uid = "u1", .name = "A", .content = "earlier", .at = server.Clock().Now()});
    const std::string longest(ChatMaxCharacters, 'a');
    // Two bytes each: the limit counts characters, not bytes.
    std::string polish;
    for (size_t i = 0; i < ChatMaxCharacters; ++i) polish += "%C5%82";
    struct Case {
        const char* what;
        std::string uid, content, reason;
    };
    // u1 has sent nothing yet in this test, so the too-soon refusal comes from the seeded row
    // alone.
    const Case cases[] = {
        {"unregistered", "nobody", "hi", "unknown-player"},
        {"chat-banned", "u2", "hi", "chat-banned"},
        {"within 5 s of the last post", "u1", "hi", "too-soon"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Send(c.uid, c.content), "RES:\t0\t" + c.reason) << c.what;
        EXPECT_EQ(Verdict(), "refused:" + c.reason) << c.what;
    }
    // One full pause is enough for u1 to post again. The two refusals that follow do not start a
    // new pause, or the Polish post after them would be answered too-soon.
    server.Clock().Advance(ChatPostPauseSeconds);
    EXPECT_EQ(Send("u1", longest + "a"), "RES:\t0\ttoo-long");
    // Decodes to "<><b></b>". Nothing is left once the markup is gone, so emptiness is judged on
    // the stripped text, not on what was sent.
    EXPECT_EQ(Send("u1", "%3C%3E%3Cb%3E%3C%2Fb%3E"), "RES:\t0\tempty");
    EXPECT_EQ(Send("u1", polish), "CHATID:\t2");
    server.Clock().Advance(ChatPostPauseSeconds);
    EXPECT_EQ(Send("u1", longest), "CHATID:\t3");
    // The seeded row and the two accepted posts; no refused post left a row.
    EXPECT_EQ(server.ReadChat().size(), 3u);
}

TEST_F(ChatScriptsTest, MarkupIsRemovedFromTheStoredTextAndName) {
    struct Case {
        const char* sent;
        const char* stored;
    };
    // A "<" is removed together with everything up to the next ">", so "a < b > c" loses "< b >"
    // and keeps the spaces on both sides. A bracket without a partner goes alone: in "x<y<b>z" the
    // first "<" meets another "<" before any ">", so y stays and only "<b>" goes as a tag.
    const Case cases[] = {
        {"<b>bold</b> and <color=#FF0000>red</color>", "bold and red"},
        {"a < b > c", "a  c"},
        {"1 > 0", "1  0"},
        {"<sprite=3><size=200%>big", "big"},
        {"x<y<b>z", "xyz"},
        {"plain text, no tags", "plain text, no tags"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripMarkup(c.sent), c.stored) << c.sent;
    EXPECT_EQ(Post(Scripts::ChatAddMessage, "uid=u1&name=%3Cb%3EADAM%3C%2Fb%3E&content=%3Cb%3Ehi%3C%2Fb%3E"),
              "CHATID:\t1");
    EXPECT_EQ(server.ReadChat().back().content, "hi");
    EXPECT_EQ(server.ReadChat().back().name, "ADAM");
}

TEST_F(ChatScriptsTest, PagesHoldTheNewestMessagesOldestFirstUpToSixPagesOfFifty) {
    // Ids follow the order of seeding, so the message with id i has the text "m" plus i, and a
    // row's id and text check each other.
    for (int i = 1; i <= 320; ++i)
        server.SeedChatMessage({.uid = "u1", .name = "A", .content = "m" + std::to_string(i), .at = 0});
    struct Case {
        const char* pages;
        size_t rows;
    };
    // More than six pages are cut to 300 rows, while 0 and text that is no number are taken as one
    // page.
    const Case cases[] = {{"1", 50}, {"2", 100}, {"6", 300}, {"9", 300}, {"0", 50}, {"x", 50}};
    for (const Case& c : cases) {
        const std::vector<std::string> records = Records(Post(Scripts::ChatMessages, std::string("pages=") + c.pages));
        // The two extra records are the server time in front and the empty piece after the last
        // NUL.
        ASSERT_EQ(records.size(), c.rows + 2) << c.pages;
        EXPECT_EQ(records.front().rfind("SERTIME:\t", 0), 0u);
        // 9 characters of label and tab, then 19 for a time written as 1970-01-01 00:00:00.
        EXPECT_EQ(records.front().size(), 9u + 19u);
        // The oldest row shown: with 50 rows the page runs from id 271 to 320, as 321 - 50 = 271.
        EXPECT_EQ(records[1], "A\tm" + std::to_string(321 - c.rows) + "\t1970-01-01 00:00:00\t" +
                                  std::to_string(321 - c.rows) + "\tu1")
            << c.pages;
        // Record 0 is the time, so the last message sits at index c.rows.
        EXPECT_EQ(records[c.rows], "A\tm320\t1970-01-01 00:00:00\t320\tu1") << c.pages;
        EXPECT_EQ(records.back(), "") << c.pages;
    }
}

TEST_F(ChatScriptsTest, AnEmptyBoardAnswersOnlyTheServerTime) {
    const std::vector<std::string> records = Records(Post(Scripts::ChatMessages, "pages=1"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].substr(0, 9), "SERTIME:\t");
    EXPECT_EQ(records[1], "");
}

}  // namespace
