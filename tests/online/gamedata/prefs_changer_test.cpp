// Settings the server pushes: the type word judged by its letters, only the allowed keys in the
// kind the game keeps them, and the message shown in upper case when it is long enough.
#include "online/gamedata/prefs_changer.h"

#include "engine/store/store.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/settings/global_variables.h"
#include "server/http/reply.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Reply = LocalServer::Reply;

// Feeds hand-made server replies to ApplyPrefsChanges and then reads what reached the store, the
// settings, the log and the dialogs. No server runs here: Apply builds the reply text, and the
// handler served in SetUp collects the messages that would be shown.
class PrefsChangerTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        // Each message must ask for a dialog that stays open and closes the overlay. The text
        // comes as a view, so a copy is kept for the test to compare.
        Dialogs::Serve([this](std::string_view text, bool autoClose, bool closeOverlay) {
            dialogs.emplace_back(text);
            EXPECT_FALSE(autoClose);
            EXPECT_TRUE(closeOverlay);
            return true;
        });
    }

    // Takes the records by value because it puts the tag in front of each: {"int", key, "3", ""}
    // goes out as five fields, starting with "PREFS_CHANGER:".
    static void Apply(std::vector<Reply::Record> records) {
        for (Reply::Record& record : records) record.insert(record.begin(), "PREFS_CHANGER:");
        ApplyPrefsChanges(Reply::Records(Reply::Nul, records));
    }

    std::vector<std::string> dialogs;
};

const std::string ShadowsKey = GlobalVariables::SettingKey(SettingsType::SHADOWS_QUALITY);
const std::string VSyncKey = GlobalVariables::SettingKey(SettingsType::V_SYNC);

TEST_F(PrefsChangerTest, TheTypeWordIsJudgedByTheLettersItHolds) {
    // "string" and "single" hold an i as well as an s, so the s has to win over the i for both to
    // be stored as texts.
    Apply({{"int", ShadowsKey, "3", ""},
           {"string", "KVR_CUP_TIMERANGE", "1.1 - 2.2", ""},
           {"single", "KVR_CUP_PRIZES", "1.5", ""}});
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::SHADOWS_QUALITY), 3);
    EXPECT_EQ(store->GetString("KVR_CUP_TIMERANGE"), "1.1 - 2.2");
    EXPECT_EQ(store->GetString("KVR_CUP_PRIZES"), "1.5") << "single holds an s: a text";

    struct Case {
        const char* value;
        int stored;
    };
    for (const Case c : {Case{"true", 1}, Case{"false", 0}, Case{"is true", 1}, Case{"1", 1}, Case{"0", 0}}) {
        // Starts from the opposite value, so a record that changes nothing fails the check.
        GlobalVariables::SetSettings(SettingsType::V_SYNC, 1 - c.stored);
        Apply({{"bool", VSyncKey, c.value, ""}});
        EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::V_SYNC), c.stored) << c.value;
    }
}

TEST_F(PrefsChangerTest, OnlyAllowedKeysInTheirKindAndRangeChange) {
    store->SetString("SERVER_IP", "127.0.0.1");
    store->SetInt("PlayerCoins", 10);
    GlobalVariables::SetSettings(SettingsType::SHADOWS_QUALITY, 2);
    GlobalVariables::SetSettings(SettingsType::MUSIC_ON, 1);
    // Taken after the four values are set: a refused record may not even create its key.
    const std::vector<std::string> keysBefore = store->Keys();

    LogCapture log;
    // Seven records name keys that are refused outright, MUSIC_ON among them although it is a real
    // setting. Six name allowed keys with a wrong kind or value. The last has no kind letter at
    // all and is dropped without a log line, which leaves 13 lines for 14 records.
    Apply({{"s", "SERVER_IP", "evil.example", ""},
           {"s", "SERVER_PORT", "1", ""},
           {"s", "CFG_SERVER_HOST", "evil.example", ""},
           {"s", "CFG_SECRET_KEY", "0000000000000000", ""},
           {"i", "SR_ID", "99", ""},
           {"i", "PlayerCoins", "99999", ""},
           {"i", GlobalVariables::SettingKey(SettingsType::MUSIC_ON), "0", ""},
           {"s", ShadowsKey, "4", ""},
           {"i", ShadowsKey, "5", ""},
           {"i", ShadowsKey, "-1", ""},
           {"i", ShadowsKey, "three", ""},
           {"f", ShadowsKey, "1", ""},
           {"b", VSyncKey, "7", ""},
           {"xyz", ShadowsKey, "1", ""}});

    EXPECT_EQ(store->GetString("SERVER_IP"), "127.0.0.1");
    EXPECT_EQ(store->GetInt("PlayerCoins"), 10);
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::SHADOWS_QUALITY), 2);
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::MUSIC_ON), 1);
    EXPECT_EQ(store->Keys(), keysBefore);
    EXPECT_EQ(log.LinesAfter("SETTING NOT CHANGED: ").size(), 13u) << "all but the type word without a kind";
}

TEST_F(PrefsChangerTest, AMessageLongerThanFiveCharactersIsShownInUpperCase) {
    // Length is counted in characters: "žółwi" has five in eight bytes and is not shown. Only the
    // ASCII letters are raised, so "žółw ok" becomes "žółW OK".
    Apply({{"xyz", "", "", "12345"}, {"xyz", "", "", "hello!"}, {"xyz", "", "", "žółw ok"}, {"xyz", "", "", "žółwi"}});
    EXPECT_EQ(dialogs, (std::vector<std::string>{"HELLO!", "žółW OK"}));
}

TEST_F(PrefsChangerTest, AChangeOfTooFewFieldsMakesTheReplyChangeNothing) {
    LogCapture log;
    // The first record is complete and valid, yet it is not applied either, so the whole reply is
    // checked before anything changes. The log counts records from 0.
    Apply({{"i", ShadowsKey, "3", "a message"}, {"i", ShadowsKey, "4"}});
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::SHADOWS_QUALITY), 0);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(log.Contains(LogLevel::WARNING, "SETTINGS OVERRIDE REPLY REFUSED: record 1"));
}

}  // namespace
