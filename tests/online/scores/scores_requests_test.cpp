// The player's standing against the local test server, as its request log and tables show it: the
// score summary's parameters and what its answer stores and asks for, the records uploaded as XML,
// the world records stored until a malformed line, the leaderboard's first pages kept for the run,
// nothing sent offline, and the home scene's timers sending the records only after a beaten one.
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/crypto/crypto.h"
#include "engine/net/http_client.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/scores/records_payloads.h"
#include "online/scores/score_summary.h"
#include "online/scores/world_records_reply.h"
#include "online/sync/synchronization.h"
#include "server/scripts/script_table.h"
#include "server/tables/built_in_hills.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;
using HillType = DataModel::HillType;
using testing::ElementsAre;

// Stored as VERSION_BUILD_INDEX in SetUp and expected back as "bi=29" in the queries and as the
// build index of a kept record.
constexpr int BuildIndex = 29;
// The spaces and colons here, and the plus sign in the next value, change on the way if they are
// not escaped: a bare plus in form data is read as a space. The log must show both ids exactly as
// written.
constexpr const char* Uid = "dev 7_123456_2026-12-29_07:40:00";
constexpr const char* Did = "dev+7";
// The tests append it to the signed text to work out the expected hash themselves, so it must
// equal the key in the configuration that the local server writes.
constexpr const char* Secret = "localTestSecret1";

class ScoresRequestsTest : public EngineStoreTest {
protected:
    // The engine and store come first, then the configuration and the player's ids, and then the
    // scenes and services that make use of them. The tests therefore start with a player who is
    // ready to send.
    void SetUp() override {
        EngineStoreTest::SetUp();
        // A fixed step makes game time depend on the number of frames and not on the machine: 31
        // seconds are about 1860 frames.
        engine->SetFrameTime(1.0f / 60);
        GlobalVariables::SetServerConfig(ReadServerConfig(local.ConfigFile()).config);
        store->SetInt("VERSION_BUILD_INDEX", BuildIndex);
        store->SetString("VERSION", "1.2.3");
        GlobalVariables::SetUIDR(Uid);
        GlobalVariables::SetDeviceUID(Did);
        // The space, the ampersand and the equals sign would break the query if the name went out
        // unescaped, and the first letter takes two bytes in UTF-8.
        ProfileLoaded::SJP_default.MSP.name = "ÅSA & B=1";
        MakeEmptyScenesWithTheirController();
        synchronization = MakeServerCom();
        InstallOnlineServices();
        // Dialogs are recorded instead of shown, with " (closes)" added to those that close by
        // themselves, so one string checks both the text and the flag.
        Dialogs::Serve([this](std::string_view text, bool autoClose, bool) {
            dialogs.push_back(std::string(text) + (autoClose ? " (closes)" : ""));
            return true;
        });
        engine->RunFrame();
    }
    // The dialog handler captures this fixture, so it must be removed before the fixture is gone.
    void TearDown() override {
        Dialogs::Reset();
        EngineStoreTest::TearDown();
    }
    void Load(int scene) {
        SceneManager::LoadScene(scene);
        engine->RunFrames(2);
    }
    // Until every request has been answered, those that replies started included; the game clock
    // stands still meanwhile.
    void LetRequestsEnd() { ASSERT_TRUE(PumpUntilRequestsEnd(*engine)); }
    // Advances the game clock frame by frame and does not wait for requests; call LetRequestsEnd
    // for that.
    void RunUntilGameTime(double seconds) {
        while (Time::GameTime() < seconds) engine->RunFrame();
    }
    std::vector<LocalServer::RequestLogRow> Log() const { return local.server.RequestLog(); }
    // Keeps the order of the log, so back() is the script's latest request. The log is never
    // cleared within a test, which makes the counts running totals.
    std::vector<LocalServer::RequestLogRow> LogOf(std::string_view script) const {
        std::vector<LocalServer::RequestLogRow> rows;
        for (const LocalServer::RequestLogRow& row : Log())
            if (row.script == script) rows.push_back(row);
        return rows;
    }
    // A selector on the open scene showing `page` of `type`.
    void Select(int page, int type) {
        // The selector is made on first use and then reused, so later calls just move its page and
        // type. It belongs to the scene open at that moment: the tests that load scenes do so
        // before their first Select or make no Select afterwards.
        if (!selector) selector = GameObject::Create("Selector")->AddComponent<LeaderboardManager>();
        selector->iterator = page;
        selector->type = type;
    }
    // The wind is the same for every record, angle 90 and strength 1.5, and the upload test
    // expects these numbers back. Setting a record also raises the flag that the home scene's
    // timer looks at.
    static void SetRecord(int cid, int hid, float distance) {
        GlobalVariables::SetHillRecord(HillType::BUILT_IN, cid, hid, distance, 90, 1.5f);
    }

    LocalServerRun local;
    Synchronization* synchronization = nullptr;
    LeaderboardManager* selector = nullptr;
    std::vector<std::string> dialogs;
};

// The expected numbers are sums over what is stored: the score is 123.5 + 200.25 = 323.75, the
// jumps are 4 + 3 = 7 and the level is 2 + 3 = 5.
TEST_F(ScoresRequestsTest, TheScoreSummarySendsEveryValueInOrderSignedOverNameAndScore) {
    SetRecord(48, 0, 123.5f);
    SetRecord(19, 0, 200.25f);
    GlobalVariables::SetHillJumps(HillType::BUILT_IN, 48, 0, 4);
    GlobalVariables::SetHillJumps(HillType::BUILT_IN, 19, 0, 3);
    store->SetString("LastRecordDate", "2026-12-29 10:00:00");
    store->SetInt("QUALITY", 2);
    store->SetFloat("AVG_FRAMERATE", 58.5f);
    // The values in this list all differ, so two parameters that swapped their keys would show in
    // the query.
    for (const auto& [key, value] : {std::pair{"itemID_jumps100", 1},
                                     {"itemID_jumps250", 2},
                                     {"adtra", 3},
                                     {"adcup", 4},
                                     {"PLAY_SESSION_COUNT", 6},
                                     {"IN-GAME_TIME_SPENT", 7}})
        store->SetInt(key, value);
    PlayerProperties::SetCoins(150);
    PlayerProperties::SetCoinsAccumulated(900);
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 2);
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 3);
    MiscSettingsProperties& profile = ProfileLoaded::SJP_default.MSP;
    profile.nation = static_cast<DataModel::Countries>(12);
    profile.description = "HI THERE";
    profile.easy_mode = 1;
    // The setting holds an index into the frame rates and not the rate itself; the summary turns
    // it back into the 30 of "FPSL: 30".
    GlobalVariables::SetSettings(SettingsType::FPS_LOCK, Settings::GetFpsIndex(30));

    synchronization->SendUserDataScore(false);
    LetRequestsEnd();

    const std::vector<LocalServer::RequestLogRow> sent = LogOf(Scripts::AddScore);
    ASSERT_EQ(sent.size(), 1u);
    const std::string name = "ÅSA & B=1";
    // The log shows the values unescaped, so the name appears with its plain "&" and "=". The
    // comparison covers the whole string and so fixes the order of the parameters as well. The
    // hash is taken over name, score text and key, joined without separators.
    EXPECT_EQ(sent[0].query, "name=" + name + "&score=323.75&lastrecorddate=2026-12-29 10:00:00&quality=2&avgFPS=58.5" +
                                 "&jumpsall=7&coins=150&uid=" + Uid + "&did=" + Did +
                                 "&hash=" + Crypto::Md5Hex(name + "323.75" + Secret) +
                                 "&ver=" + GlobalVariables::GetGameVersion() +
                                 "&bi=29&sys=Linux&jumps100=1&jumps250=2&adtra=3&adcup=4&level=5"
                                 "&coinsAccumulated=900&nation=12&profileDescription=HI THERE&play_session_count=6"
                                 "&in_game_time=7&easy_mode=1&settings_serialized=| LA:  | FPSL: 30 |  | SILH:  | ");
    EXPECT_EQ(sent[0].verdict, "ok");
    EXPECT_EQ(sent[0].bodySize, 14) << "myField=myData";
    EXPECT_TRUE(LogOf(Scripts::UploadRecords).empty()) << "without the records";
    // The score is also read from the server's table, which shows that the request was stored and
    // not just logged.
    const std::vector<LocalServer::ScoreRow> kept = local.server.ReadScores(Uid);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].score, 323.75);
}

// Fourteen of the forty players have 5000 points and the other 26 have 1. The player's 30 points
// come behind the fourteen, which gives place 15, and the player's own row makes the total 41.
TEST_F(ScoresRequestsTest, TheSummarysAnswerStoresThePlaceAndAsksForTheCurrentPageAtOnce) {
    for (int i = 0; i < 40; ++i)
        local.server.PutScore({.uid = "p" + std::to_string(i), .name = "P", .score = i < 14 ? 5000.0 : 1.0});
    SetRecord(48, 0, 30);
    // Page 3 of type 2 differs from the first page, so the query shows that the selector was read.
    Select(3, 2);
    synchronization->SendUserDataScore(false);
    LetRequestsEnd();
    EXPECT_EQ(PlayerProperties::GetOnlineProperty(OnlinePropertyType::LEADERBOARD_RANK), 15);
    EXPECT_EQ(PlayerProperties::GetOnlineProperty(OnlinePropertyType::LEADERBOARD_ALL_PLAYERS), 41);
    ASSERT_EQ(LogOf(Scripts::GetScores).size(), 1u);
    EXPECT_EQ(LogOf(Scripts::GetScores)[0].query, "page=3&resultsType=2") << "the selector's page, never the cache";

    // An answer that cannot be read, or none, stores nothing and asks for nothing.
    for (const bool empty : {true, false}) {
        // The first pass gives an empty reply and the second a status of 500, each with the other
        // setting switched back, so the two failures are tried one at a time.
        local.server.SetEmptyReply(Scripts::AddScore, empty);
        local.server.SetStatus(Scripts::AddScore, empty ? 0 : 500);
        // Set to a value other than the 15 stored above, so that a rank written by a failed answer
        // would be noticed.
        PlayerProperties::SetOnlineProperty(OnlinePropertyType::LEADERBOARD_RANK, 7);
        synchronization->SendUserDataScore(false);
        LetRequestsEnd();
        EXPECT_EQ(PlayerProperties::GetOnlineProperty(OnlinePropertyType::LEADERBOARD_RANK), 7);
        // Still the one request from the successful summary, since the log keeps counting through
        // the loop.
        EXPECT_EQ(LogOf(Scripts::GetScores).size(), 1u);
    }
    EXPECT_TRUE(dialogs.empty()) << "the summary fails silently";
}

TEST_F(ScoresRequestsTest, TheRecordsGoAsTheSerializersXmlAndTheServerJudgesEach) {
    // The bound is 1.3 times the hill size: 1.3 * 24 = 31.2 lets 30.5 pass, while 1.3 * 225 =
    // 292.5 refuses 400.
    SetRecord(48, 0, 30.5f);   // HS 24: within 1.3 HS
    SetRecord(19, 0, 400.0f);  // HS 225: past it
    GlobalVariables::SetHillJumps(HillType::BUILT_IN, 48, 0, 9);
    synchronization->SendUserDataScore(true);
    LetRequestsEnd();

    const std::vector<LocalServer::RequestLogRow> sent = LogOf(Scripts::UploadRecords);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].query, "uid=" + std::string(Uid) + "&did=" + Did + "&bi=29");
    // One record past its bound gives the request this verdict, yet both records are kept and each
    // row carries its own refused mark.
    EXPECT_EQ(sent[0].verdict, "refused:distance");
    const std::vector<LocalServer::RecordRow> kept = local.server.ReadRecords(Uid);
    ASSERT_EQ(kept.size(), 2u) << "the hills never jumped carry no record";
    // The rows come back with CID 19 before 48, although 48 was set first.
    EXPECT_EQ(std::tie(kept[0].cid, kept[0].distance, kept[0].refused), std::make_tuple(19, 400.0, true));
    const LocalServer::RecordRow& record = kept[1];
    EXPECT_EQ(std::tie(record.cid, record.hid, record.distance, record.refused), std::make_tuple(48, 0, 30.5, false));
    EXPECT_EQ(record.name, "ÅSA & B=1");
    EXPECT_EQ(record.jumps, 9);
    EXPECT_EQ(record.version, GlobalVariables::GetGameVersion());
    EXPECT_EQ(record.bi, BuildIndex);
    EXPECT_EQ(std::tie(record.windAngle, record.windStrength), std::make_tuple(90.0, 1.5));
    // The time of the record is not known in advance, so just its length is checked: "2026-12-29
    // 10:00:00" has 19 characters.
    EXPECT_EQ(record.date.size(), 19u) << record.date;

    // The server is gone: the player is told.
    local.server.SetStatus(Scripts::UploadRecords, 500);
    synchronization->SendRecords(Uid, BuiltInRecords());
    LetRequestsEnd();
    // Exactly one dialog in the whole test, so the refused upload above raised none.
    EXPECT_THAT(dialogs, ElementsAre("ERROR [59] (closes)"));
}

// Calls the payload functions directly and sends nothing. The arguments include a "<", which must
// come out as an entity, and 1e-05f, which must be written as 1E-05.
TEST_F(ScoresRequestsTest, TheRecordsListIsWrittenWithItsFieldsInOrderAndLocaleFreeNumbers) {
    const std::optional<std::string> xml =
        RecordsPayload({RecordData(48, 0, "A<B", 123.5f, "2026-12-29 10:00:00", 4, "1.2", 29, 1, 0.25f, 1e-05f)});
    ASSERT_TRUE(xml);
    const std::string record =
        "  <RecordData>\n    <CID>48</CID>\n    <HID>0</HID>\n    <name>A&lt;B</name>\n    <distance>123.5</distance>\n"
        "    <date>2026-12-29 10:00:00</date>\n    <jumps>4</jumps>\n    <game_version>1.2</game_version>\n"
        "    <build_index>29</build_index>\n    <easy_mode>1</easy_mode>\n    <wind_angle>0.25</wind_angle>\n"
        "    <wind_strength>1E-05</wind_strength>\n  </RecordData>\n";
    // The root element is matched by the start of its tag, which leaves its attributes open, while
    // the record must match including its indentation.
    EXPECT_NE(xml->find("<ArrayOfRecordData"), std::string::npos);
    EXPECT_NE(xml->find(record), std::string::npos) << *xml;
    EXPECT_EQ(HillPicksPayload(), GameMetaData::CatalogueXml());
}

// The stored record of 30 would give a score above zero, so the 0 in the query comes from the ban.
TEST_F(ScoresRequestsTest, ABannedPlayerSendsTheScoreZeroSignedOverZeroAndNoRecords) {
    store->SetInt("BR", 1);
    SetRecord(48, 0, 30);
    synchronization->SendUserDataScore(true);
    LetRequestsEnd();
    const std::vector<LocalServer::RequestLogRow> sent = LogOf(Scripts::AddScore);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].query.find("&score=0&"), std::string::npos);
    // The signed text is the name followed by the score "0", which is why "ÅSA & B=1" appears here
    // with a 0 after it. A hash over the real score would not match the score that is sent.
    EXPECT_NE(sent[0].query.find("&hash=" + Crypto::Md5Hex("ÅSA & B=10" + std::string(Secret))), std::string::npos);
    EXPECT_EQ(sent[0].verdict, "ok");
    // The records were asked for with true, and the ban still held them back.
    EXPECT_TRUE(LogOf(Scripts::UploadRecords).empty());
}

TEST_F(ScoresRequestsTest, TheWorldRecordsOfTheCatalogueAreStored) {
    // Hill 48 gets two records, 30 by ANNA and 31 by EVE, so the test also shows that the longer
    // one is the world record.
    local.server.PutRecord({.uid = "u1", .cid = 19, .hid = 0, .name = "KAMIL", .distance = 251.5});
    local.server.PutRecord({.uid = "u2", .cid = 48, .hid = 0, .name = "ANNA", .distance = 30});
    local.server.PutRecord({.uid = "u3", .cid = 48, .hid = 0, .name = "EVE", .distance = 31});
    // GetRecords is a coroutine and must be started on the component to run, unlike
    // GetRecordsTop10, which is called directly below.
    synchronization->StartCoroutine(synchronization->GetRecords());
    LetRequestsEnd();
    EXPECT_EQ(LogOf(Scripts::Records).back().verdict, "ok") << "the hill picks parsed";
    const RecordData flying = GlobalVariables::GetHillGlobalRecord(HillType::BUILT_IN, 19, 0);
    EXPECT_EQ(std::tie(flying.name, flying.distance), std::make_tuple(std::string("KAMIL"), 251.5f));
    EXPECT_EQ(GlobalVariables::GetHillGlobalRecord(HillType::BUILT_IN, 48, 0).name, "EVE");

    local.server.SetStatus(Scripts::Records, 500);
    synchronization->StartCoroutine(synchronization->GetRecords());
    local.server.SetStatus(Scripts::RecordsTop10, 500);
    synchronization->GetRecordsTop10();
    LetRequestsEnd();
    // Both requests are under way together and may fail in either order, so the dialogs are
    // compared without regard to it.
    EXPECT_THAT(dialogs, testing::UnorderedElementsAre("ERROR [58] (closes)", "ERROR [57] (closes)"));
}

TEST_F(ScoresRequestsTest, TheFirstMalformedWorldRecordLineEndsTheReading) {
    // KAMIL's line is complete and is stored despite its CR LF end. EVE's line is complete too,
    // but it stands behind an empty line and one of three fields, so hill 6/1 keeps the 0 of a
    // hill without a world record.
    StoreWorldRecords("19\t0\tKAMIL\t251.5\r\n\n48\t0\tANNA\n6\t1\tEVE\t99");
    EXPECT_EQ(GlobalVariables::GetHillGlobalRecord(HillType::BUILT_IN, 19, 0).distance, 251.5f);
    EXPECT_EQ(GlobalVariables::GetHillGlobalRecord(HillType::BUILT_IN, 6, 1).distance, 0.0f);
    // Here the field count is right but "far" is no number, and that ends the reading as well: the
    // good line after it is not stored.
    StoreWorldRecords("6\t1\tEVE\tfar\n6\t2\tEVE\t70");
    EXPECT_EQ(GlobalVariables::GetHillGlobalRecord(HillType::BUILT_IN, 6, 2).distance, 0.0f);
}

TEST_F(ScoresRequestsTest, TheFirstPageOfEachLeaderboardIsAskedForOncePerRun) {
    local.server.PutScore({.uid = "p1", .name = "P", .score = 10});
    // Lists every leaderboard query since the start of the test, so each expectation below repeats
    // the earlier queries and adds the new ones.
    const auto pagesAskedFor = [&] {
        std::vector<std::string> pages;
        for (const LocalServer::RequestLogRow& row : LogOf(Scripts::GetScores)) pages.push_back(row.query);
        return pages;
    };
    // Waits for the reply before returning, so the next call already finds the page in the cache
    // if it was kept.
    const auto show = [&](int page, int type) {
        Select(page, type);
        synchronization->GetLeaderboardWithCache(false);
        LetRequestsEnd();
    };
    // The statistics scene asks when it loads, without a selector for page 0 of RECORDS.
    Load(ScenesNumeration::StatsScene);
    LetRequestsEnd();
    show(0, 0);
    show(1, 0);
    show(0, 0);
    show(0, 4);
    // Five occasions lead to two queries: the load asks for page 0, and page 1 is asked for when
    // shown. Both returns to page 0 are answered from the cache, and type 4 sends nothing.
    EXPECT_THAT(pagesAskedFor(), ElementsAre("page=0&resultsType=0", "page=1&resultsType=0"));
    EXPECT_EQ(synchronization->leaderboardScoreCache, "P\t0\t10\tp1");

    // A reply of one character or less is kept nowhere: the page is asked for again.
    synchronization->CacheLeaderboard(1, "x");
    show(0, 1);
    local.server.SetEmptyReply(Scripts::GetScores, true);
    show(0, 2);
    show(0, 2);
    // Type 2 appears twice because its empty reply left nothing to serve the second show from.
    EXPECT_THAT(pagesAskedFor(), ElementsAre("page=0&resultsType=0", "page=1&resultsType=0", "page=0&resultsType=1",
                                             "page=0&resultsType=2", "page=0&resultsType=2"));
    EXPECT_EQ(synchronization->leaderboardRatingCache, "x") << "no wallet holds a rating: the page came empty";
    EXPECT_EQ(synchronization->leaderboardCoinsCache, "");

    // Asked at once, the page is asked for even when kept.
    synchronization->GetLeaderboardWithCache(true);
    LetRequestsEnd();
    // The five queries above and the one just forced.
    EXPECT_EQ(pagesAskedFor().size(), 6u);
}

// Goes through each way of asking: the summary with records, the leaderboard, the top ten, the
// cached pages and the loads of both scenes.
TEST_F(ScoresRequestsTest, NothingIsSentWhileOffline) {
    GlobalVariables::SetOffline(true);
    // With page 0 already kept and page 1 not, the loop below covers a page that the cache can
    // answer and one that would need the server.
    synchronization->leaderboardScoreCache = "P\t0\t10\tp1";
    synchronization->SendUserDataScore(true);
    synchronization->GetLeaderboardData();
    synchronization->GetRecordsTop10();
    for (const int page : {0, 1}) {
        Select(page, 0);
        synchronization->GetLeaderboardWithCache(false);
    }
    Load(ScenesNumeration::HomeScene);
    Load(ScenesNumeration::StatsScene);
    LetRequestsEnd();
    // The whole log is checked and not one script, so a request of any kind fails the test.
    EXPECT_TRUE(Log().empty());
}

// Three loads of the home scene, at 0, 31 and 62 seconds, with a record beaten between the first
// and the second.
TEST_F(ScoresRequestsTest, TheThirtySecondGroupSendsTheRecordsOnlyAfterABeatenRecord) {
    const auto count = [&](std::string_view script) { return LogOf(script).size(); };
    // The first home load runs every group: the 15-minute one sends the summary without records.
    Load(ScenesNumeration::HomeScene);
    // Later times are measured from here. Waiting for replies does not move the game clock, so the
    // intervals stay exact.
    const double firstLoad = Time::GameTime();
    LetRequestsEnd();
    EXPECT_EQ(count(Scripts::AddScore), 1u);
    EXPECT_EQ(count(Scripts::Records), 1u);
    EXPECT_EQ(count(Scripts::UploadRecords), 0u);

    SetRecord(48, 0, 30);
    // Setting the record raised the flag; it stays up until the records have been sent.
    EXPECT_TRUE(store->GetBool("RECORD_JUST_BEATED_NEED_UPDATE"));
    // Past the 30 seconds of this group but far from the 15 minutes of the other, so the second
    // summary can come from the beaten record alone.
    RunUntilGameTime(firstLoad + 31);
    Load(ScenesNumeration::HomeScene);
    LetRequestsEnd();
    EXPECT_EQ(count(Scripts::UploadRecords), 1u);
    EXPECT_EQ(count(Scripts::AddScore), 2u);
    EXPECT_EQ(count(Scripts::Records), 2u);
    // The flag is lowered once the records are sent; otherwise each later run of the group would
    // send them again.
    EXPECT_FALSE(store->GetBool("RECORD_JUST_BEATED_NEED_UPDATE"));
    EXPECT_EQ(local.server.ReadRecords(Uid).size(), 1u);

    // Another 31 seconds make the group due again. With the flag down, the upload and summary
    // counts stay where they were.
    RunUntilGameTime(firstLoad + 62);
    Load(ScenesNumeration::HomeScene);
    LetRequestsEnd();
    EXPECT_EQ(count(Scripts::UploadRecords), 1u);
    EXPECT_EQ(count(Scripts::AddScore), 2u);
}

// The server judges records by its own table of hill sizes, so that table must follow the game's
// files. A hill added or resized in the data fails here until the server's table is changed too.
TEST(BuiltInHillSizes, TheServersTableIsTheGamesHillData) {
    // The resource root is shared by the whole process, so it is kept here and put back once the
    // files are read.
    const std::filesystem::path previous = Resources::Root();
    Resources::SetRoot(SKIJUMP_SOURCE_DATA_DIR);
    std::vector<LocalServer::BuiltInHill> fromData;
    for (const Hill_IDS& venue : GameMetaData::hill_cids()) {
        const HillsData::HillBinData file = HillsData::LoadComplexFile(venue.CID);
        ASSERT_TRUE(file.HCD) << venue.CID;
        for (const HillData& hill : file.HCD->hills)
            fromData.push_back({venue.CID, hill.HID, static_cast<float>(hill.construction.hill_size)});
    }
    Resources::SetRoot(previous);
    const auto table = LocalServer::BuiltInHills();
    // Equal sizes, together with the lookup of each hill below, rule out entries in the server's
    // table for hills the game does not have.
    ASSERT_EQ(fromData.size(), table.size());
    for (const LocalServer::BuiltInHill& hill : fromData) {
        // The bound is looked up by CID and HID, so the order of the two lists does not matter. An
        // unknown hill gives no value, which must be ruled out before it is dereferenced.
        const std::optional<double> bound = LocalServer::RecordBound(hill.cid, hill.hid);
        ASSERT_TRUE(bound) << hill.cid << "/" << hill.hid;
        EXPECT_DOUBLE_EQ(*bound, 1.3 * hill.hillSize) << hill.cid << "/" << hill.hid;
    }
}

}  // namespace
