/*
 * Checks GlobalVariables against a real store: a test writes through the static setters and reads
 * back through the getters, the raw store keys, or the shared state a setting pushes into, such as
 * Screen and RenderSettings. Reading raw keys pins the stored names, so renaming one would fail
 * here before it orphaned saved data. The same pattern covers hill records and jump counts,
 * version and identity values, the server base address and the wallet lock. Much of the state is
 * static, so within a test the order of writes matters, and several tables rely on what the row
 * before left behind.
 */
#include "foundation/settings/global_variables.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/render_settings.h"
#include "foundation/ciphers/encryption.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/startup/repeating_functions.h"
#include "hill/store/game_meta_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>
#include <vector>

namespace {

// Pairs a setting with the store key it resolves to while the screen is portrait; for the two
// orientation-dependent settings the key changes when the screen turns.
struct SettingKeyCase {
    SettingsType type;
    const char* portraitKey;
};

// Keys are not always derived from the enum name, so each one is spelled out. CAMERA_PIXELATION
// and CAMERA_PIXELATION_PORTRAIT share one key in portrait, whereas CAMERA_FLEXIBILITY uses
// "CAMERA_FLEXIBILITY_PORTRAIT" and CAMERA_FLEXIBILITY_PORTRAIT is stored apart under
// "GENERIC_SETTING18".
const SettingKeyCase SettingKeys[] = {
    {SettingsType::MUSIC_ON, "MUSIC_ON"},
    {SettingsType::SFX_ON, "SFX_ON"},
    {SettingsType::HINTS_ON, "HINTS_ON"},
    {SettingsType::VIBRATIONS_ON, "VIBRATIONS_ON"},
    {SettingsType::BACKGROUND_QUALITY, "BACKGROUND_QUALITY"},
    {SettingsType::CAMERA_PIXELATION, "CAMERA_PIXELATION_PORTRAIT"},
    {SettingsType::CAMERA_PIXELATION_PORTRAIT, "CAMERA_PIXELATION_PORTRAIT"},
    {SettingsType::CAMERA_PIXELATION_LANDSCAPE, "CAMERA_PIXELATION_LANDSCAPE"},
    {SettingsType::DARK_MODE, "DARKMODE_ON"},
    {SettingsType::RENDER_MODE, "RENDER_MODE"},
    {SettingsType::SCREEN_ORIENTATION, "SCREEN_ORIENTATION"},
    {SettingsType::GRAPHICS_AUTO_ADJUST, "GRAPHICS_AUTO_ADJUST"},
    {SettingsType::CPU_DIFFICULTY, "CPU_DIFFICULTY"},
    {SettingsType::SEASON_TYPE, "GENERIC_SETTING15"},
    {SettingsType::FPS_LOCK, "GENERIC_SETTING16"},
    {SettingsType::CAMERA_FLEXIBILITY, "CAMERA_FLEXIBILITY_PORTRAIT"},
    {SettingsType::CAMERA_FLEXIBILITY_PORTRAIT, "GENERIC_SETTING18"},
    {SettingsType::CAMERA_FLEXIBILITY_LANDSCAPE, "GENERIC_SETTING19"},
    {SettingsType::SHADOWS_QUALITY, "GENERIC_SETTING23"},
    {SettingsType::FPS_SHOW, "GENERIC_SETTING24"},
    {SettingsType::MODELS_QUALITY, "GENERIC_SETTING25"},
    {SettingsType::CROWD_SOUND, "GENERIC_SETTING26"},
    {SettingsType::SHADOWS_CASCADES, "GENERIC_SETTING27"},
    {SettingsType::QUALITY_LEVEL, "GENERIC_SETTING28"},
    {SettingsType::V_SYNC, "GENERIC_SETTING29"},
    {SettingsType::RESOLUTION_SCALING, "GENERIC_SETTING30"},
    {SettingsType::MODELS_UNUSED_QUALITY, "GENERIC_SETTING31"},
    {SettingsType::MODELS_TO_LOAD_QUANTITY, "GENERIC_SETTING32"},
    {SettingsType::PLAYER_TRAILS, "GENERIC_SETTING33"},
    {SettingsType::FOREST_COUNT_MAX, "GENERIC_SETTING34"},
    {SettingsType::FREEOBJECTS_COUNT_MAX, "GENERIC_SETTING35"},
    {SettingsType::RENDER_DISTANCE, "GENERIC_SETTING36"},
    {SettingsType::FOG_DISTANCE, "GENERIC_SETTING37"},
    {SettingsType::TERRAIN_3D, "GENERIC_SETTING38"},
    {SettingsType::COMBO_ENV, "GENERIC_SETTING39"},
    {SettingsType::COMBO_GRA, "GENERIC_SETTING40"},
    {SettingsType::LANGUAGE, "GENERIC_SETTING41"},
    {SettingsType::SHADOWS_TYPE, "GENERIC_SETTING42"},
    {SettingsType::CLOCK_UTC, "GENERIC_SETTING43"},
    {SettingsType::TRANSPARENCIES_LIMIT, "GENERIC_SETTING44"},
    {SettingsType::DISTANCE_ROUNDING, "GENERIC_SETTING45"},
    {SettingsType::BACKGROUND_2D, "GENERIC_SETTING46"},
    {SettingsType::SKIP_UPDATE_DURING_RUNTIME, "GENERIC_SETTING999"},
};

class GlobalVariablesTest : public EngineStoreTest {
protected:
    // Fixes a portrait size before each test, since the keys of pixelation and flexibility depend
    // on whether width exceeds height.
    void SetUp() override {
        EngineStoreTest::SetUp();
        Screen::SetSize(1080, 1920);
    }
};

}  // namespace

TEST_F(GlobalVariablesTest, EverySettingHasItsKeyAndReadsZeroUntilWritten) {
    // Guards the table itself: a row lost by accident would otherwise just shrink the coverage
    // without a failure.
    EXPECT_EQ(std::size(SettingKeys), 43u);
    // All reads come before the first write, in a loop of their own, because a setting that shares
    // a key would no longer read 0 once its partner had been written.
    for (const auto& c : SettingKeys) EXPECT_EQ(GlobalVariables::GetSettings(c.type), 0) << c.portraitKey;
    // Each written setting gets its own number, so a value left over from an earlier row cannot
    // pass for the new one.
    int value = 1;
    for (const auto& c : SettingKeys) {
        // These two have no fixed key of their own; the orientation test below covers them.
        if (c.type == SettingsType::CAMERA_PIXELATION || c.type == SettingsType::CAMERA_FLEXIBILITY) continue;
        EXPECT_EQ(GlobalVariables::SettingKey(c.type), c.portraitKey);
        GlobalVariables::SetSettings(c.type, value);
        EXPECT_EQ(store->GetInt(c.portraitKey), value) << c.portraitKey;
        EXPECT_EQ(GlobalVariables::GetSettings(c.type), value) << c.portraitKey;
        ++value;
    }
}

// The general setting is an alias that is resolved at each call from the current screen size, so
// the same call can reach a different stored value after a turn.
TEST_F(GlobalVariablesTest, OrientationPicksTheKeyOfPixelationAndFlexibility) {
    GlobalVariables::SetSettings(SettingsType::CAMERA_PIXELATION, 4);
    GlobalVariables::SetSettings(SettingsType::CAMERA_FLEXIBILITY, 8);
    EXPECT_EQ(store->GetInt("CAMERA_PIXELATION_PORTRAIT"), 4);
    EXPECT_EQ(store->GetInt("CAMERA_FLEXIBILITY_PORTRAIT"), 8);
    // Written directly to the store, so the 6 read after the turn can only come from the landscape
    // key and not from the 4 set in portrait.
    store->SetInt("CAMERA_PIXELATION_LANDSCAPE", 6);

    Screen::SetSize(1920, 1080);
    EXPECT_TRUE(GlobalVariables::IsOrientationLandscape());
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION), 6);
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION_PORTRAIT), 4);
    // The landscape flexibility was not written, so it reads 0 although portrait still holds 8;
    // nothing is carried over between orientations.
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::CAMERA_FLEXIBILITY), 0);

    // A square screen counts as portrait, so landscape needs a width strictly greater than the
    // height.
    Screen::SetSize(1000, 1000);
    EXPECT_TRUE(GlobalVariables::IsOrientationPortrait());
}

TEST_F(GlobalVariablesTest, SideEffectsOfOrientationQualityShadowsCascadesAndDifficulty) {
    // The headless screen turns by swapping its size, as a desktop window does.
    GlobalVariables::SetSettings(SettingsType::SCREEN_ORIENTATION, 1);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LANDSCAPE_LEFT);
    EXPECT_TRUE(GlobalVariables::IsOrientationLandscape());
    GlobalVariables::SetSettings(SettingsType::SCREEN_ORIENTATION, 2);  // no device rotation here
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PORTRAIT);
    EXPECT_TRUE(GlobalVariables::IsOrientationPortrait());
    // Turns to landscape first, so that the unhandled value 5 has a state to preserve that differs
    // from the portrait start.
    GlobalVariables::SetSettings(SettingsType::SCREEN_ORIENTATION, 1);
    // An unhandled value is still stored, but the screen stays as it was.
    GlobalVariables::SetSettings(SettingsType::SCREEN_ORIENTATION, 5);
    EXPECT_EQ(store->GetInt("SCREEN_ORIENTATION"), 5);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LANDSCAPE_LEFT);

    // Only 0 gives level 0 here; 1, 2 and even 7 give level 1. The second 0 resets the level so
    // that the row for 1 has to raise it again.
    struct QualityCase {
        int value, level;
    } levels[] = {{0, 0}, {2, 1}, {0, 0}, {1, 1}, {7, 1}};
    for (const auto& c : levels) {
        GlobalVariables::SetSettings(SettingsType::QUALITY_LEVEL, c.value);
        EXPECT_EQ(RenderSettings::qualityLevel, c.level) << c.value;
    }

    // The rows depend on their order: value 0 sets the distance to 0 but leaves the resolution
    // alone, so it still shows the 2048 of the row for 3. Value 5 lies beyond the handled ones and
    // gives the same 100 and 512 as value 1.
    struct ShadowCase {
        int value;
        float distance;
        int resolution;
    } shadows[] = {{3, 300, 2048}, {0, 0, 2048}, {4, 400, 4096}, {1, 100, 512}, {5, 100, 512}};
    for (const auto& c : shadows) {
        GlobalVariables::SetSettings(SettingsType::SHADOWS_QUALITY, c.value);
        EXPECT_EQ(RenderSettings::shadowDistance, c.distance) << c.value;
        EXPECT_EQ(RenderSettings::mainLightShadowResolution, c.resolution) << c.value;
    }

    // 0..3 give 1..4 cascades; any other value keeps the last.
    struct CascadeCase {
        int value, cascades;
    } cascades[] = {{3, 4}, {0, 1}, {2, 3}, {4, 3}, {-1, 3}, {1, 2}};
    // The rows for 4 and -1 follow the row for 2, so they have to find its 3 cascades untouched;
    // the closing row for 1 then shows that valid values still take effect.
    for (const auto& c : cascades) {
        GlobalVariables::SetSettings(SettingsType::SHADOWS_CASCADES, c.value);
        EXPECT_EQ(RenderSettings::shadowCascades, c.cascades) << c.value;
    }

    // The difficulty is mirrored under a second key, so code reading either one sees the same
    // number.
    GlobalVariables::SetSettings(SettingsType::CPU_DIFFICULTY, 1);
    EXPECT_EQ(store->GetInt("CPU_DIFFICULTY"), 1);
    EXPECT_EQ(store->GetInt("CPUDifficultyLevel"), 1);

    store->SetInt("GENERIC_SETTING28", 0);
    GlobalVariables::SetSettings(SettingsType::QUALITY_LEVEL, 1);
    // A direct store write bypasses the side effect: the key says 0 while the renderer is still at
    // level 1. RefreshSettings has to read the stored value again and apply it to bring the level
    // down to 0.
    store->SetInt("GENERIC_SETTING28", 0);
    GlobalVariables::RefreshSettings(SettingsType::QUALITY_LEVEL);
    EXPECT_EQ(RenderSettings::qualityLevel, 0);
}

// The question is also the mark: the first call for a name answers true and records it, and later
// calls answer false. A caller that asks twice therefore loses the true answer, so the result has
// to be kept.
TEST_F(GlobalVariablesTest, PrefNotSetYetOncePerName) {
    EXPECT_TRUE(GlobalVariables::PrefNotSetYet("windIteratorsSet"));
    EXPECT_FALSE(GlobalVariables::PrefNotSetYet("windIteratorsSet"));
    EXPECT_FALSE(GlobalVariables::PrefNotSetYet("windIteratorsSet"));
    EXPECT_TRUE(GlobalVariables::PrefNotSetYet("other"));
}

TEST_F(GlobalVariablesTest, VersionIdentityAndTables) {
    store->SetString("VERSION", "0.1");
    store->SetString("VERSION_ADDITION", "7");
    // The addition is joined with a dash, and the internal number follows after a dot only when it
    // is asked for: "0.1", "7" and "3" give "0.1-7" or "0.1-7.3".
    EXPECT_EQ(GlobalVariables::GetGameVersion(), "0.1-7");
    store->SetString("VERSION_INTERNAL", "3");
    EXPECT_EQ(GlobalVariables::GetGameVersion(true), "0.1-7.3");
    store->SetInt("VERSION_BUILD_INDEX", 29);
    EXPECT_EQ(GlobalVariables::GetBuildIndex(), 29);

    // The user id has to be set before GetDataHash is called below, because the report is
    // deciphered with this same id as the key.
    GlobalVariables::SetUIDR("U123");
    GlobalVariables::SetDeviceUID("D9");
    GlobalVariables::SetRegistrationDate("2026-01-02 03:04:05");
    EXPECT_EQ(store->GetString("PlayerUIDR"), "U123");
    EXPECT_EQ(GlobalVariables::GetDeviceUID(), "D9");
    EXPECT_EQ(GlobalVariables::GetRegistrationDate(), "2026-01-02 03:04:05");

    // Each entry is written with its separator in front, so the text begins with " | " and has
    // none at the end.
    EXPECT_EQ(GlobalVariables::PrintTable({5, 0}), " | 0: 5 | 1: 0");
    std::string report = Encryption::Decipher(GlobalVariables::GetDataHash(), "U123");
    // rfind with position 0 matches only at the start of the text, which makes this a prefix
    // check; the find below accepts its text at any position.
    EXPECT_EQ(report.rfind("REPORT\n\nDATA BEFORE REGISTRATION:  | 0: 0", 0), 0u);
    EXPECT_NE(report.find("\n\nCURRENT DATA:  | 0: 0"), std::string::npos);

    GlobalVariables::SetTutorialSession(true);
    EXPECT_TRUE(GlobalVariables::isTutorialSession());
    GlobalVariables::SetTutorialSession(false);
    EXPECT_FALSE(GlobalVariables::isTutorialSession());

    // The clock moves, so only the shape is checked: 19 characters as in "2026-01-02 03:04:05",
    // where index 4 is the first dash and index 13 the first colon.
    std::string now = GlobalVariables::GetCurrentTimeUTC();
    EXPECT_EQ(now.size(), 19u);
    EXPECT_EQ(now[4], '-');
    EXPECT_EQ(now[13], ':');
}

TEST_F(GlobalVariablesTest, TheServerBaseComesFromTheConfigAndDropsItsFifthCharacterWithoutSsl) {
    // A host placed in the store has no effect; only the config passed to SetServerConfig counts.
    store->SetString("CFG_SERVER_HOST", "elsewhere.test");
    EXPECT_FALSE(GlobalVariables::GetServerConfig().HasServer());
    // Without a host the address is still assembled, with nothing between the slashes, so a
    // non-empty base does not mean there is a server. HasServer is the question that tells.
    EXPECT_EQ(GlobalVariables::linkBase(), "https:///php8/kvr/27/");
    ServerConfig config;
    config.host = "game.test";
    GlobalVariables::SetServerConfig(config);
    EXPECT_TRUE(GlobalVariables::useSSL());
    EXPECT_EQ(GlobalVariables::linkBase(), "https://game.test/php8/kvr/27/");
    // With the plain scheme the base loses the "s" of "https", its fifth character, and a non-zero
    // port follows the host. The config is set again because it was changed after the first call.
    config.scheme = "http";
    config.httpPort = 8080;
    GlobalVariables::SetServerConfig(config);
    EXPECT_FALSE(GlobalVariables::useSSL());
    EXPECT_EQ(GlobalVariables::linkBase(), "http://game.test:8080/php8/kvr/27/");
}

TEST_F(GlobalVariablesTest, RecordsKeepOnlyHillTypesWithMetrics) {
    using HT = DataModel::HillType;
    // The default profile's name is what a new record takes as its holder, checked further down as
    // "ADAM".
    ProfileLoaded::SJP_default.MSP.name = "ADAM";
    // A hill without a record answers with CID -1 and distance 0 instead of failing, so CID is the
    // field that tells an empty record from a real one.
    EXPECT_EQ(GlobalVariables::GetHillRecordData(HT::ONLINE, 5, 0).CID, -1);
    EXPECT_EQ(GlobalVariables::GetHillRecordData(HT::ONLINE, 5, 0).distance, 0);

    GlobalVariables::SetHillRecord(HT::ONLINE, 5, 0, 120, 90, 1.5f);
    // An online record is dropped without a trace. The empty store also shows that the reads above
    // create no keys.
    EXPECT_TRUE(store->Keys().empty());
    for (int i = 0; i < 3; ++i) GlobalVariables::AddHillJump(HT::ONLINE, 5, 0);
    EXPECT_EQ(store->GetInt("TONLINEC5H0JumpsAll"), 1);
    EXPECT_EQ(GlobalVariables::GetHillJumps(HT::ONLINE, 5, 0), 0);

    // A challenge record, here with a negative CID, raises the update flag but leaves the date of
    // the last record unset; the built-in record below sets that date.
    GlobalVariables::SetHillRecord(HT::CHALLENGE, -8, 0, 101.5f, 45, 0.5f);
    EXPECT_TRUE(store->GetBool("RECORD_JUST_BEATED_NEED_UPDATE"));
    EXPECT_FALSE(store->HasKey("LastRecordDate"));

    // The two jumps counted before the record appear in it as jumps 2.
    GlobalVariables::AddHillJump(HT::BUILT_IN, 6, 0);
    GlobalVariables::AddHillJump(HT::BUILT_IN, 6, 0);
    GlobalVariables::SetHillRecord(HT::BUILT_IN, 6, 0, 134.5f, 180, 2.0f);
    EXPECT_TRUE(store->HasKey("LastRecordDate"));
    RecordData rd = GlobalVariables::GetHillRecordData(HT::BUILT_IN, 6, 0);
    EXPECT_EQ(rd.CID, 6);
    EXPECT_EQ(rd.name, "ADAM");
    EXPECT_EQ(rd.distance, 134.5f);
    EXPECT_EQ(rd.jumps, 2);
    EXPECT_EQ(rd.wind_angle, 180);
    EXPECT_EQ(rd.wind_strength, 2.0f);
    EXPECT_EQ(rd.date, store->GetString("LastRecordDate"));
    // The key is built from the type, CID and HID, so type BUILT_IN, CID 6 and HID 0 become
    // "TBUILT_INC6H0" followed by the name of the field.
    EXPECT_EQ(store->GetFloat("TBUILT_INC6H0Record_Distance_Type"), 134.5f);

    // The arguments are the old CID and HID, then the new ones. The jump count moves: hill 7/1
    // takes over the 2 and hill 6/0 falls back to 0.
    GlobalVariables::ConvertHillRecord(6, 0, 7, 1);
    EXPECT_EQ(GlobalVariables::GetHillRecordData(HT::BUILT_IN, 7, 1).distance, 134.5f);
    EXPECT_EQ(GlobalVariables::GetHillJumps(HT::BUILT_IN, 7, 1), 2);
    EXPECT_EQ(GlobalVariables::GetHillJumps(HT::BUILT_IN, 6, 0), 0);

    // After this call the old hill 6/0 has no distance left, while the converted record at 7/1 is
    // kept.
    GlobalVariables::RecordFix_2();
    EXPECT_EQ(GlobalVariables::GetHillRecordData(HT::BUILT_IN, 6, 0).distance, 0);
    EXPECT_EQ(GlobalVariables::GetHillRecordData(HT::BUILT_IN, 7, 1).distance, 134.5f);

    GlobalVariables::SetHillGlobalRecord(HT::BUILT_IN, 3, 1, "EVA", 140.5f);
    // The same call for a creator hill stores nothing, as the missing key and the CID of -1 below
    // show.
    GlobalVariables::SetHillGlobalRecord(HT::CREATOR, 3, 1, "EVA", 140.5f);
    RecordData world = GlobalVariables::GetHillGlobalRecord(HT::BUILT_IN, 3, 1);
    EXPECT_EQ(world.name, "EVA");
    EXPECT_EQ(world.distance, 140.5f);
    EXPECT_EQ(GlobalVariables::GetHillGlobalRecord(HT::CREATOR, 3, 1).CID, -1);
    EXPECT_FALSE(store->HasKey("TCREATORC3H1GlobalRecord"));
}

TEST_F(GlobalVariablesTest, CatalogueSumsOfJumpsAndScore) {
    using HT = DataModel::HillType;
    EXPECT_EQ(GlobalVariables::GetPlayerScore(), 0);
    EXPECT_EQ(GlobalVariables::GetHillJumpsAll(), 0);
    // Taking the first and last catalogue entries covers both ends of the walk that sums the
    // hills, so a loop that stops one short or starts one late would miss a part. They have to be
    // two different hills for the sums to hold.
    HillPick first = GameMetaData::GetHillPick(0);
    HillPick last = GameMetaData::GetHillPick(GameMetaData::GetHillsCount() - 1);
    GlobalVariables::SetHillRecord(HT::BUILT_IN, first.CID, first.HID, 100.5f, 0, 0);
    GlobalVariables::SetHillRecord(HT::BUILT_IN, last.CID, last.HID, 50, 0, 0);
    // Uses the same CID and HID as a built-in hill, so only the type keeps its 999 out of the
    // score: 100.5 + 50 = 150.5.
    GlobalVariables::SetHillRecord(HT::CREATOR, first.CID, first.HID, 999, 0, 0);
    GlobalVariables::AddHillJump(HT::BUILT_IN, first.CID, first.HID);
    GlobalVariables::AddHillJump(HT::BUILT_IN, last.CID, last.HID);
    // A jump on a CID outside the catalogue is not part of the total, which stays at 2 and not 3.
    GlobalVariables::AddHillJump(HT::BUILT_IN, 9999, 0);
    EXPECT_EQ(GlobalVariables::GetPlayerScore(), 150.5f);
    EXPECT_EQ(GlobalVariables::GetHillJumpsAll(), 2);
    // Clears the built-in records only: the jump counts and the creator record survive.
    GlobalVariables::RecordFix_Clear();
    EXPECT_EQ(GlobalVariables::GetPlayerScore(), 0);
    EXPECT_EQ(GlobalVariables::GetHillJumpsAll(), 2);
    EXPECT_EQ(GlobalVariables::GetHillRecordData(HT::CREATOR, first.CID, first.HID).distance, 999);
}

TEST_F(GlobalVariablesTest, UnconfirmedTransactionsLockTheWalletInsteadOfQuitting) {
    // The refusal shows an error dialog, so a DialogManager must exist on the object of this name
    // before the limit is reached.
    GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
    manager->AddComponent<DialogManager>();
    LogCapture log;

    // Nine failures stay below the limit, and one valid response starts the count again. Without
    // that reset, the first failure of the second nine would already be the tenth.
    for (int i = 0; i < 9; ++i) GlobalVariables::SetServerValidResponse(false);
    GlobalVariables::SetServerValidResponse(true);
    EXPECT_TRUE(GlobalVariables::HasServerVaidResponse());
    for (int i = 0; i < 9; ++i) GlobalVariables::SetServerValidResponse(false);
    EXPECT_FALSE(GlobalVariables::AreWalletOperationsRefused());

    int saves = 0;
    // The listener stands for unsaved edits: it writes to the store while the refusal is being
    // announced, and the count tells how often it was called.
    int listener = GlobalVariables::WalletRefused().Add([&] {
        ++saves;
        store->SetInt("OPEN_EDIT", 5);
    });
    // The tenth failure in a row locks the wallet, while the engine keeps running.
    GlobalVariables::SetServerValidResponse(false);
    EXPECT_TRUE(GlobalVariables::AreWalletOperationsRefused());
    EXPECT_FALSE(engine->QuitRequested());
    EXPECT_EQ(log.LinesAfter("DIALOG: ERROR").size(), 1u);
    // Opening the folder afresh reads what is on disk, so finding the 5 proves that the store was
    // saved after the listener had run and not before.
    auto reopened = Store::Open(folder);
    EXPECT_EQ(reopened->GetInt("OPEN_EDIT"), 5);

    // The lock holds: another failure does not call the listener a second time, and a valid
    // response does not lift it.
    GlobalVariables::SetServerValidResponse(false);
    GlobalVariables::SetServerValidResponse(true);
    EXPECT_TRUE(GlobalVariables::AreWalletOperationsRefused());
    EXPECT_EQ(saves, 1);
    // The listener captures locals by reference, so it must be gone before they go out of scope.
    GlobalVariables::WalletRefused().Remove(listener);
}

TEST_F(GlobalVariablesTest, ScreenSceneAndSeasonQuestions) {
    // The ratio is width over height even in portrait: 1080 / 2400 = 0.45, below 9 / 16 = 0.5625,
    // while 1080 / 1620 is about 0.67 and counts as wider.
    Screen::SetSize(1080, 2400);
    EXPECT_FLOAT_EQ(GlobalVariables::GetAspectRatio_WH(), 0.45f);
    EXPECT_FALSE(GlobalVariables::IsWiderThan16by9());
    Screen::SetSize(1080, 1620);
    EXPECT_TRUE(GlobalVariables::IsWiderThan16by9());
    EXPECT_EQ(GlobalVariables::GetScreenSize(), glm::vec2(1080, 1620));

    SceneManager::Register(4, "PlayScene", nullptr);
    SceneManager::LoadScene(4);
    // The active scene is asked for only after a frame has run, so that the requested load has
    // been carried out.
    engine->RunFrame();
    EXPECT_TRUE(GlobalVariables::IsPlayScene());
    EXPECT_EQ(GlobalVariables::GetActiveSceneName(), "PlayScene");

    ColorS summer = GlobalVariables::GetColorsOfSeason(SeasonType::SUMMER);
    // Colour channels run from 0 to 1, so the byte value 104 is expected as 104 / 255.
    EXPECT_FLOAT_EQ(summer.g, 104 / 255.0f);
    // A season outside the known ones yields a colour with full red instead of failing.
    EXPECT_EQ(GlobalVariables::GetColorsOfSeason(static_cast<SeasonType>(9)).r, 1);
    EXPECT_FLOAT_EQ(GlobalVariables::GetColorOfCurrentSeason().r, 0.98f);
}

TEST_F(GlobalVariablesTest, OrientationIsReappliedAfterOneSecondThenEveryThree) {
    // With 0.1 s a frame, 9 frames end at 0.9 s, before the first run at 1 s, and 11 frames end at
    // 1.1 s, after it. The next run is due at 4 s: 39 frames reach 3.9 s and 42 reach 4.2 s.
    // Checking a frame or more to either side keeps float rounding from deciding the result.
    engine->SetFrameTime(0.1f);
    // Written straight to the store, because SetSettings would turn the screen at once and hide
    // the effect of the repeated call.
    store->SetInt("SCREEN_ORIENTATION", 1);
    GameObject::Create("Services")->AddComponent<RepeatingFunctions>();
    engine->RunFrames(9);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PORTRAIT);
    engine->RunFrames(2);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LANDSCAPE_LEFT);
    store->SetInt("SCREEN_ORIENTATION", 0);
    engine->RunFrames(28);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LANDSCAPE_LEFT);
    engine->RunFrames(3);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PORTRAIT);
}
