// Every reply handler against the replies a broken server, a proxy or a cut connection gives: each
// one is logged and leaves the store, the tiles in memory and the dialogs as they were.
#include "engine/core/number_text.h"
#include "engine/store/store.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/settings/global_variables.h"
#include "online/gamedata/award_resources.h"
#include "online/gamedata/banner_messages_reply.h"
#include "online/gamedata/duel_players_count_reply.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/gamedata/prefs_changer.h"
#include "server/http/reply.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace Reply = LocalServer::Reply;
using Records = std::vector<Reply::Record>;

// The stored name of the setting that the override replies change, so that an applied override
// shows in the snapshot of the store.
const std::string ShadowsKey = GlobalVariables::SettingKey(SettingsType::SHADOWS_QUALITY);

// A complete tile record of 13 fields in which only the title varies: the fixture stores "OLD" and
// the replies bring "NEW".
Reply::Record Tile(std::string title) {
    return {"GMODE:", "1", "4", title, "info", "info two", "HINT", "20", "0", "", "12", "40", "cup"};
}
Reply::Record Banner(std::string message) { return {"1", message, "", "3", "0", "0", "99999", "-1"}; }

// One row for each reply handler. The name has to be the exact text the handler logs before "
// REPLY REFUSED: ", because the test builds the expected warning from it.
struct Handler {
    const char* name;
    std::function<void(std::string_view)> handle;
    // A reply it would take, and two it must refuse.
    std::string good;
    // Cut inside the last record. Where good records come before the cut, a handler that saves as
    // it reads would leave their values behind and fail the comparison.
    std::string truncated;
    std::string wrongFieldCounts;
};

// Builds the table of handlers, with NUL-separated records for the first three and text lines for
// the last two. In the game data row the DISCORD_LINK: of three fields is no ground for refusal,
// as that record is passed over alone; the refusal has to come from SERVER_IP: or BR: without a
// value.
std::vector<Handler> Handlers() {
    const auto nul = [](const Records& records) { return Reply::Records(Reply::Nul, records); };
    return {
        {"GAME DATA", GameDataSymchronized::HandleResult, nul({{"SR_ID:", "9"}, Tile("NEW")}),
         nul({{"SR_ID:", "9"}, {"GMODE:", "1", "4", "NE"}}),
         nul({{"SR_ID:", "9"}, {"SERVER_IP:"}, {"BR:"}, Tile("NEW"), {"DISCORD_LINK:", "a", "b"}})},
        {"AWARD RESOURCES", HandleAwardResources,
         nul({{"R:", "CTC", "CODE9", "uid-9"}, {"R:", "CTD", "CODE9", "1", "2", "PICTURE"}}),
         nul({{"R:", "CTC", "CODE9", "uid-9"}, {"R:", "CTD", "CODE9", "1"}}),
         nul({{"R:", "CTC", "CODE9", "uid-9", "extra"}})},
        {"SETTINGS OVERRIDE", ApplyPrefsChanges, nul({{"PREFS_CHANGER:", "i", ShadowsKey, "4", "a long message"}}),
         nul({{"PREFS_CHANGER:", "i", ShadowsKey, "4", "a long message"}, {"PREFS_CHAN"}}),
         nul({{"PREFS_CHANGER:", "i", ShadowsKey, "4", "a long message"}, {"PREFS_CHANGER:", "i", ShadowsKey}})},
        {"BANNER MESSAGES", StoreBannerMessages, Reply::Lines({Banner("NEW")}),
         Reply::Lines({Banner("NEW"), {"1", "HAL"}}),
         Reply::Lines({Banner("NEW"), {"1", "NEW", "", "3", "0", "0", "99999", "-1", "extra"}})},
        {"DUEL PLAYERS COUNT", StoreDuelPlayersCount, Reply::Lines({{"20", "30", "40", "50", "60"}}),
         Reply::Lines({{"20", "30", "4"}}), Reply::Lines({{"20"}})},
    };
}

// Control bytes among printable ones, all of them valid UTF-8 on their own.
std::string BinaryNoise() {
    std::string noise;
    // 37 is odd and so shares no factor with 128: every 128 steps give each value from 0 to 127
    // once, and 4096 steps make 32 rounds. The run starts 11, 48, 85, 122, 31 and includes NUL,
    // TAB and line breaks, the bytes that could pass for separators.
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 37 + 11) % 128);
    return noise;
}

const char* const ErrorPage =
    "<!DOCTYPE html>\n<html><head><title>500 Internal Server Error</title></head>\n<body>\n"
    "<h1>Internal Server Error</h1><br />\n<p>The server could not complete your request.</p>\n</body></html>\n";

// A named way to spoil a reply. It is given the handler so that it can build on that handler's own
// good reply; the cases that are the same for all handlers ignore it.
struct BadReply {
    const char* name;
    std::function<std::string(const Handler&)> make;
};

// Several cases keep a whole good reply inside the bad one, so a handler that takes the part it
// understands is caught. The duel counts allow white space around a number, so for them the 10 MB
// body has to be refused for its length. In the invalid UTF-8 case, C3 opens a two-byte character
// that 28 cannot complete, and FF occurs in no UTF-8 text.
const BadReply BadReplies[] = {
    {"truncated", [](const Handler& h) { return h.truncated; }},
    {"wrong field counts", [](const Handler& h) { return h.wrongFieldCounts; }},
    // Spaces after a reply it takes, which no field reads as more than white space.
    {"10 MB body", [](const Handler& h) { return h.good + std::string(10'000'000, ' '); }},
    {"binary noise", [](const Handler&) { return BinaryNoise(); }},
    {"invalid UTF-8", [](const Handler& h) { return h.good + "\xC3\x28\xFF"; }},
    {"HTML error page", [](const Handler&) { return std::string(ErrorPage); }},
    // A PHP warning before a reply it takes.
    {"HTML warning first",
     [](const Handler& h) {
         // The warning ends in a line break, so for the line-based handlers the good reply still
         // starts on a line of its own. Skipping the unknown line and taking the rest would be an
         // error.
         return "<br />\n<b>Warning</b>:  Undefined variable $x on line <b>3</b><br />\n" + h.good;
     }},
};

class BadRepliesTest : public EngineStoreTest {
protected:
    // Seeds each handler's data with values that differ from those in its good reply, such as
    // SR_ID 3 against 9, title OLD against NEW and shadows 2 against 4. Without that difference a
    // wrongly applied reply could go unnoticed. The base set-up runs first because the seeding
    // writes to the store.
    void SetUp() override {
        EngineStoreTest::SetUp();
        // The comma expression counts the dialog and then returns true.
        Dialogs::Serve([this](std::string_view, bool, bool) { return ++dialogs, true; });
        GameDataSymchronized::HandleResult(Reply::Records(Reply::Nul, {{"SR_ID:", "3"}, Tile("OLD")}));
        HandleAwardResources(Reply::Records(Reply::Nul, {{"R:", "CTC", "CODE1", "uid-1"}}));
        StoreBannerMessages(Reply::Lines({Banner("OLD")}));
        StoreDuelPlayersCount(Reply::Lines({{"2", "3", "4", "5", "6"}}));
        GlobalVariables::SetSettings(SettingsType::SHADOWS_QUALITY, 2);
    }

    // Every stored value as the three ways of reading it give it.
    std::map<std::string, std::string> Snapshot() const {
        // Each key is read as text, int and float, with "-" and -7 as the fallbacks, and the three
        // are joined into one string. Comparing two snapshots therefore shows added and removed
        // keys as well as changed values.
        std::map<std::string, std::string> values;
        for (const std::string& key : store->Keys())
            values[key] = store->GetString(key, "-") + "|" + std::to_string(store->GetInt(key, -7)) + "|" +
                          FormatFloat(store->GetFloat(key, -7));
        return values;
    }
    // Dereferences the optional list unchecked, which relies on the tile that SetUp has loaded.
    static std::vector<std::string> TileTitles() {
        std::vector<std::string> titles;
        for (const GMSD& tile : *GameDataSymchronized::gmsds) titles.push_back(tile.title);
        return titles;
    }

    int dialogs = 0;
};

// Guards the next test: if a good reply changed nothing, an unchanged store after a bad one would
// prove nothing. The handlers share one store, so the snapshot is taken anew before each.
TEST_F(BadRepliesTest, TheGoodRepliesOfTheTableChangeTheStore) {
    for (const Handler& handler : Handlers()) {
        const auto before = Snapshot();
        handler.handle(handler.good);
        EXPECT_NE(Snapshot(), before) << handler.name;
    }
}

// Runs all 35 pairs of five handlers and seven bad replies on one seeded store, without a reset
// between them.
TEST_F(BadRepliesTest, EveryHandlerLogsABadReplyAndChangesNothing) {
    for (const Handler& handler : Handlers()) {
        for (const BadReply& bad : BadReplies) {
            const std::string reply = bad.make(handler);
            // Taken for each pair, so a changed store is reported at the pair that changed it. The
            // tile titles and the dialog count are compared with fixed values instead, so a
            // failure there shows again in the pairs that follow.
            const auto before = Snapshot();
            // A new capture for each pair, so that a warning from an earlier pair cannot satisfy
            // the check.
            LogCapture log;
            handler.handle(reply);
            EXPECT_EQ(Snapshot(), before) << handler.name << ", " << bad.name;
            EXPECT_EQ(TileTitles(), std::vector<std::string>{"OLD"}) << handler.name << ", " << bad.name;
            EXPECT_EQ(dialogs, 0) << handler.name << ", " << bad.name;
            EXPECT_TRUE(log.Contains(LogLevel::WARNING, std::string(handler.name) + " REPLY REFUSED: "))
                << handler.name << ", " << bad.name;
        }
    }
}

}  // namespace
