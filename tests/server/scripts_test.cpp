// Each script answers what was seeded, in its exact framing.
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

using namespace LocalServer;

namespace {

// Seeds the server before each test that uses this fixture. Tests that need an empty database use
// ServerTest itself.
class ScriptsTest : public ServerTest {
protected:
    ScriptsTest() {
        // These names are set out of alphabetical order, while the reply lists them sorted: BR,
        // DISCORD_LINK, SERVER_IP, SR_ID.
        server.SetGameData("SR_ID", "7");
        server.SetGameData("SERVER_IP", "127.0.0.1");
        server.SetGameData("DISCORD_LINK", "https://example.org/community");
        server.SetGameData("BR", "0");
        // Added out of order: the reply follows the position.
        server.PutTile({.pos = 1,
                        .tid = 42,
                        .iconId = 3,
                        .title = "WINTER CUP",
                        .info1 = "8 hills",
                        .info2 = "players\\n",
                        .hint = "Best of two",
                        .hintOffset = 20,
                        .hide = 1,
                        .hideInfo = "SOON",
                        .cp = 5,
                        .ap = 9,
                        .iconName = "cup_winter"});
        // Most fields are left unset, so the reply shows how gaps are sent: an unset number as "0"
        // and an unset text as an empty field, each in its place so that the later fields do not
        // shift.
        server.PutTile({.pos = 0, .tid = 41, .title = "OPEN", .iconName = "cup_open"});
        server.SetCtCodeOwner("CT-ABC", "owner-1");
        // Place 2 goes in before place 1, and the reply must still list place 1 first.
        server.PutAward({.code = "CT-ABC", .place = 2, .awardId = 5, .pngBase64 = "iVBORw0KGgo="});
        server.PutAward({.code = "CT-ABC", .place = 1, .awardId = 5, .pngBase64 = "AAAA"});
        server.PutBanner({.pos = 0,
                          .message = "Hello",
                          .messagePl = "Witaj",
                          .showtime = 5,
                          .priority = "2",
                          .buildMin = 100,
                          .buildMax = 200,
                          .bannedPlatforms = "1,2"});
        // A disabled banner is still sent; its first field is "0" where the enabled one has "1",
        // so the reader of the reply has to look at that flag.
        server.PutBanner({.pos = 1, .enabled = "0", .message = "Old news"});
        // These come out as one line of five numbers, the world cup first and then the four slots:
        // 12, 3, 0, 5, 1.
        server.SetDuelCounts({.worldCup = 12, .duelSlots = {3, 0, 5, 1}});
    }
};

// The query goes out unchanged, so it has to be escaped already.
struct ScriptCase {
    std::string_view script;
    std::string_view query;
    std::string expectedBody;
};

TEST_F(ScriptsTest, EachScriptAnswersTheSeededRowsInItsFraming) {
    // The expected bodies are built with the same Reply helpers that frame records and lines,
    // whose exact bytes reply_test.cpp checks against literals. The "players\\n" of tile 42 is a
    // backslash and an n, not a line break, and must arrive that way.
    const ScriptCase cases[] = {
        {Scripts::GameData, "buildIndex=120&uid=u1&did=d1",
         Reply::Records(Reply::Nul, {{"BR:", "0"},
                                     {"DISCORD_LINK:", "https://example.org/community"},
                                     {"SERVER_IP:", "127.0.0.1"},
                                     {"SR_ID:", "7"},
                                     {"GMODE:", "41", "0", "OPEN", "", "", "", "0", "0", "", "0", "0", "cup_open"},
                                     {"GMODE:", "42", "3", "WINTER CUP", "8 hills", "players\\n", "Best of two", "20",
                                      "1", "SOON", "5", "9", "cup_winter"}})},
        {Scripts::GameDataAwards, "buildIndex=120&uid=u1&did=d1",
         Reply::Records(Reply::Nul, {{"R:", "CTC", "CT-ABC", "owner-1"},
                                     {"R:", "CTD", "CT-ABC", "1", "5", "AAAA"},
                                     {"R:", "CTD", "CT-ABC", "2", "5", "iVBORw0KGgo="}})},
        {Scripts::Messages, "",
         Reply::Lines(
             {{"1", "Hello", "Witaj", "5", "2", "100", "200", "1,2"}, {"0", "Old news", "", "0", "0", "0", "0", ""}})},
        {Scripts::DuelPlayersCount, "build_index=120", Reply::Lines({{"12", "3", "0", "5", "1"}})},
    };
    // The scripts share one seeded server, so a script that changed the rows would disturb the
    // cases after it.
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.script);
        const httplib::Result reply = PostScript(c.script, c.query);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, c.expectedBody);
    }
}

// This runs on ServerTest, without the seeding of ScriptsTest, so the database is as fresh as the
// scratch folder.
TEST_F(ServerTest, AnEmptyServerAnswersNoRecordsAndNoPlayers) {
    for (std::string_view script : {Scripts::GameData, Scripts::GameDataAwards, Scripts::Messages}) {
        const httplib::Result reply = PostScript(script);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, "") << script;
    }
    // The counts differ from the other scripts: with nothing stored they still answer a full line
    // of five zeros, not an empty body.
    const httplib::Result counts = PostScript(Scripts::DuelPlayersCount, "build_index=1");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->body, Reply::Lines({{"0", "0", "0", "0", "0"}}));
}

}  // namespace
