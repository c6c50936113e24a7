// The game data reply into the settings store and the home tiles: every key it carries, the tiles
// in memory and as stored JSON, a reply without tiles that keeps them, and the stored tiles restored.
#include "online/gamedata/game_data_symchronized.h"

#include "engine/store/store.h"
#include "foundation/helpers/items_wrapper.h"
#include "server/http/reply.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Reply = LocalServer::Reply;

using GameDataTest = EngineStoreTest;

// Fields in the order the handler reads them: tid, icon id, title, two info texts, hint, hint
// offset, hide flag, closing text, the two counts and the picture name. The "\\n" in the second
// info text is a backslash and an n, not a line break.
Reply::Record Tile(int tid, std::string title, int hide = 0, std::string hideInfo = "", std::string icon = "cup") {
    return {"GMODE:", std::to_string(tid),  "4",      title, "info one", "players\\n", "A HINT",
            "20",     std::to_string(hide), hideInfo, "12",  "40",       icon};
}

// Unset tiles give an empty list, so comparing titles cannot tell "never set" from "set to none";
// tests that care check the optional itself.
std::vector<std::string> Titles(const std::optional<std::vector<GMSD>>& tiles) {
    std::vector<std::string> titles;
    for (const GMSD& tile : tiles.value_or(std::vector<GMSD>{})) titles.push_back(tile.title);
    return titles;
}

// Sends each plain key once, along with an unknown key and an empty record, which are passed over
// without refusing the reply. Numbers may be negative or have a space in front, as in " 0".
TEST_F(GameDataTest, EveryRecordGoesUnderItsKeyWithoutTheColon) {
    GameDataSymchronized::HandleResult(Reply::Records(Reply::Nul, {{"DISCORD_LINK:", "https://chat.test/x"},
                                                                   {"KVR_CUP_TIMERANGE:", "1.1 - 2.2"},
                                                                   {"KVR_CUP_PRIZES:", "100<br />50"},
                                                                   {"SERVER_IP:", "127.0.0.1"},
                                                                   {"SERVER_PORT:", "40124"},
                                                                   {"BR:", "1"},
                                                                   {"BC:", " 0"},
                                                                   {"SR_ID:", "812"},
                                                                   {"CT_A:", "-3"},
                                                                   {"UNKNOWN_KEY:", "x"},
                                                                   {""}}));
    EXPECT_EQ(GameDataSymchronized::GetDiscordLink(), "https://chat.test/x");
    EXPECT_EQ(store->GetString("KVR_CUP_TIMERANGE"), "1.1 - 2.2");
    // The HTML break in the reply is stored as CR LF.
    EXPECT_EQ(store->GetString("KVR_CUP_PRIZES"), "100\r\n50");
    EXPECT_EQ(store->GetString("SERVER_IP"), "127.0.0.1");
    EXPECT_EQ(store->GetString("SERVER_PORT"), "40124");
    EXPECT_EQ(store->GetInt("BR"), 1);
    EXPECT_EQ(store->GetInt("SR_ID"), 812);
    EXPECT_EQ(store->GetInt("CT_A"), -3);
    EXPECT_TRUE(GameDataSymchronized::IsRivalBanned());
    EXPECT_FALSE(GameDataSymchronized::IsChatBanned());
    EXPECT_FALSE(store->HasKey("UNKNOWN_KEY"));
    EXPECT_FALSE(GameDataSymchronized::gmsds) << "a reply without tiles sets none";
}

// The flag is compared with 1, not tested for non-zero: a stored 2 bans nobody.
TEST_F(GameDataTest, OnlyABanFlagOfOneBans) {
    for (const auto& [stored, banned] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
        store->SetInt("BR", stored);
        store->SetInt("BC", stored);
        EXPECT_EQ(GameDataSymchronized::IsRivalBanned(), banned) << stored;
        EXPECT_EQ(GameDataSymchronized::IsChatBanned(), banned) << stored;
    }
}

// The second reply replaces the whole list instead of adding to it, so OLD is gone. Tiles keep the
// order of the reply even with another record between them.
TEST_F(GameDataTest, TilesReplaceTheListAndAreStoredAsJson) {
    GameDataSymchronized::HandleResult(Reply::Records(Reply::Nul, {Tile(1, "OLD")}));
    GameDataSymchronized::HandleResult(
        Reply::Records(Reply::Nul, {Tile(7, "WORLD<br/>CUP"), {"SR_ID:", "2"}, Tile(8, "CLOSED ONE", 1, "")}));

    ASSERT_EQ(Titles(GameDataSymchronized::gmsds), (std::vector<std::string>{"WORLD\r\nCUP", "CLOSED ONE"}));
    const GMSD& open = GameDataSymchronized::gmsds->at(0);
    EXPECT_EQ(open.tid, 7);
    EXPECT_EQ(open.icon_id, 4);
    // Only the HTML break is turned into a line break, as in the title; a written backslash and n
    // stay as they are.
    EXPECT_EQ(open.info2, "players\\n");
    EXPECT_EQ(open.infoHintOffset, 20);
    EXPECT_EQ(open.cpCount, 12);
    EXPECT_EQ(open.apCount, 40);
    EXPECT_EQ(open.iconName, "cup");
    // A closed tile with at most one character of closing text is the one the home screen answers
    // with "CLOSED".
    EXPECT_EQ(GameDataSymchronized::gmsds->at(1).hideIcon, 1);
    EXPECT_EQ(GameDataSymchronized::gmsds->at(1).hideIconInfo, "");

    // Reads the stored text back through the same wrapper that LoadExistingData depends on, so
    // memory and store must agree on the tiles and their order.
    const auto stored = ItemsWrapper<GMSD>::FromJson(store->GetString("gmsds"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(Titles(stored->items), Titles(GameDataSymchronized::gmsds));
}

// The second reply equals the tiles in memory, but their stored text was deleted in between. A
// handler that skips storing whenever the memory is unchanged would leave nothing to restore at
// the next start.
TEST_F(GameDataTest, TheSameTilesAgainAreStoredAgainOnlyWhenTheStoredTextIsGone) {
    const std::string reply = Reply::Records(Reply::Nul, {Tile(1, "SAME")});
    GameDataSymchronized::HandleResult(reply);
    store->DeleteKey("gmsds");
    GameDataSymchronized::HandleResult(reply);
    const auto stored = ItemsWrapper<GMSD>::FromJson(store->GetString("gmsds"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(Titles(stored->items), std::vector<std::string>{"SAME"});
}

// A reply without tiles means "no news" and not "no tiles": clearing the list on such a reply
// would empty the home screen at every change of revision.
TEST_F(GameDataTest, ARevisionAloneKeepsTheTilesInMemoryAndStored) {
    GameDataSymchronized::HandleResult(Reply::Records(Reply::Nul, {Tile(1, "KEPT")}));
    const std::string storedTiles = store->GetString("gmsds");

    GameDataSymchronized::HandleResult(Reply::Records(Reply::Nul, {{"SR_ID:", "7"}}));

    EXPECT_EQ(store->GetInt("SR_ID"), 7);
    EXPECT_EQ(store->GetString("gmsds"), storedTiles);
    EXPECT_EQ(Titles(GameDataSymchronized::gmsds), std::vector<std::string>{"KEPT"});
}

// A link record must have exactly two fields. One with three is ignored while the SR_ID beside it
// is still stored, unlike a wrong field count that refuses the whole reply.
TEST_F(GameDataTest, ACommunityLinkOfThreeFieldsIsPassedOverAlone) {
    GameDataSymchronized::HandleResult(
        Reply::Records(Reply::Nul, {{"SR_ID:", "7"}, {"DISCORD_LINK:", "https://chat.test/x", "more"}}));
    EXPECT_EQ(GameDataSymchronized::GetDiscordLink(), "");
    EXPECT_EQ(store->GetInt("SR_ID"), 7);

    // Called directly with a record, the update keeps to the same rule: three fields leave the
    // link empty, two set it.
    GameDataSymchronized::UpdateDiscordLink({"DISCORD_LINK:", "a", "b"});
    EXPECT_EQ(GameDataSymchronized::GetDiscordLink(), "");
    GameDataSymchronized::UpdateDiscordLink({"DISCORD_LINK:", "https://chat.test/y"});
    EXPECT_EQ(GameDataSymchronized::GetDiscordLink(), "https://chat.test/y");
}

// Only the picture name is emptied; the tile itself stays, so the list still has three entries.
// Letters, digits, "-" and "_" pass as in "cup-2_B", while a path or a name with a space does not.
TEST_F(GameDataTest, ATilePictureNameThatIsNotBareIsDropped) {
    LogCapture log;
    GameDataSymchronized::HandleResult(Reply::Records(
        Reply::Nul,
        {Tile(1, "A", 0, "", "../../etc/passwd"), Tile(2, "B", 0, "", "cup-2_B"), Tile(3, "C", 0, "", "a b")}));
    ASSERT_EQ(GameDataSymchronized::gmsds->size(), 3u);
    EXPECT_EQ(GameDataSymchronized::gmsds->at(0).iconName, "");
    EXPECT_EQ(GameDataSymchronized::gmsds->at(1).iconName, "cup-2_B");
    EXPECT_EQ(GameDataSymchronized::gmsds->at(2).iconName, "");
    // The warning quotes the dropped name, so the log shows which one the server sent.
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "../../etc/passwd"));
}

// The first load puts STORED in memory, and each bad text after it must leave that list alone. The
// four cases are a tid of the wrong type, text that is no JSON, a valid but empty list and a
// single character. The empty list thus counts as nothing to restore and does not clear the tiles.
TEST_F(GameDataTest, StoredTilesAreRestoredAndAnUnreadableTextChangesNothing) {
    GMSD stored;
    stored.tid = 5;
    stored.title = "STORED";
    store->SetString("gmsds", ItemsWrapper<GMSD>{{stored}}.ToJson());
    GameDataSymchronized::LoadExistingData();
    EXPECT_EQ(Titles(GameDataSymchronized::gmsds), std::vector<std::string>{"STORED"});

    for (const char* unreadable : {"{\"items\":[{\"tid\":\"x\"}]}", "not json", "{\"items\":[]}", "x"}) {
        LogCapture log;
        store->SetString("gmsds", unreadable);
        GameDataSymchronized::LoadExistingData();
        EXPECT_EQ(Titles(GameDataSymchronized::gmsds), std::vector<std::string>{"STORED"}) << unreadable;
    }
    // A separate pass for the log: text that cannot be parsed must be reported as an error, not
    // just ignored.
    LogCapture log;
    store->SetString("gmsds", "not json");
    GameDataSymchronized::LoadExistingData();
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "ERROR: "));
}

// With no stored text the optional stays unset instead of becoming an empty list. The tiles are
// static, so this holds only when none are left over from an earlier test.
TEST_F(GameDataTest, NothingStoredRestoresNothing) {
    GameDataSymchronized::LoadExistingData();
    EXPECT_FALSE(GameDataSymchronized::gmsds);
}

}  // namespace
