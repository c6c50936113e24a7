/*
 * Keeps settings, version, identity and hill records in the key-value Store, and answers small
 * questions about screen, scene and time. Hill data takes one key per value, built by HillKey from
 * the hill's ids and type plus a suffix, so readers, writers and ClearHillRecord must agree on the
 * suffixes. The state of the server's confirmations is held in members instead, and Reset puts it
 * back. Among the functions here only SetServerValidResponse calls Save itself.
 */
#include "foundation/settings/global_variables.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "foundation/ciphers/encryption.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/player_properties_backup.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/settings/pref.h"
#include "hill/store/game_meta_data.h"

#include <ctime>

namespace {

// Asked anew on each call, so no reference to an earlier store is kept when the current one
// changes.
Store& S() { return Store::Current(); }

// GetHillPref takes the type last, while the functions here take it first.
std::string HillKey(DataModel::HillType type, int CID, int HID, std::string_view suffix) {
    return Pref::GetHillPref(CID, HID, type) + std::string(suffix);
}

const std::string& RecordDistanceSuffix() {
    return GlobalVariables::Preference.at(GlobalVariables::Prefs::RECORD_DISTANCE);
}

// The record keys besides the distance, used for clearing. A suffix that SetHillRecord starts to
// write must be added here too, or its old value survives ClearHillRecord.
constexpr std::string_view RecordSuffixes[] = {"RecordDate",     "RecordGameVersion", "RecordBuildIndex",
                                               "RecordEasyMode", "RecordWindAngle",   "RecordWindStrength"};

}  // namespace

std::string GlobalVariables::linkBase() {
    std::string base = serverConfig.LinkBase();
    if (!useSSL()) base.erase(4, 1);
    return base;
}

// These strings are a saved format: after renaming one, the value stored under the old key is no
// longer found and GetSettings returns 0.
std::string GlobalVariables::SettingKey(SettingsType type) {
    switch (type) {
    case SettingsType::MUSIC_ON: return "MUSIC_ON";
    case SettingsType::SFX_ON: return "SFX_ON";
    case SettingsType::HINTS_ON: return "HINTS_ON";
    case SettingsType::VIBRATIONS_ON: return "VIBRATIONS_ON";
    case SettingsType::BACKGROUND_QUALITY: return "BACKGROUND_QUALITY";
    case SettingsType::CAMERA_PIXELATION:
        // Follows the orientation at the moment of the call, so the same type reads another key
        // once the screen is turned. The _PORTRAIT and _LANDSCAPE types name a fixed key.
        return IsOrientationPortrait() ? "CAMERA_PIXELATION_PORTRAIT" : "CAMERA_PIXELATION_LANDSCAPE";
    case SettingsType::CAMERA_PIXELATION_PORTRAIT: return "CAMERA_PIXELATION_PORTRAIT";
    case SettingsType::CAMERA_PIXELATION_LANDSCAPE: return "CAMERA_PIXELATION_LANDSCAPE";
    case SettingsType::DARK_MODE: return "DARKMODE_ON";
    case SettingsType::RENDER_MODE: return "RENDER_MODE";
    case SettingsType::SCREEN_ORIENTATION: return "SCREEN_ORIENTATION";
    case SettingsType::GRAPHICS_AUTO_ADJUST: return "GRAPHICS_AUTO_ADJUST";
    case SettingsType::CPU_DIFFICULTY: return "CPU_DIFFICULTY";
    case SettingsType::CAMERA_FLEXIBILITY:
        return IsOrientationPortrait() ? "CAMERA_FLEXIBILITY_PORTRAIT" : "CAMERA_FLEXIBILITY_LANDSCAPE";
    // Types without a case, such as QUALITY_LEVEL and the two shadow settings, get a key made from
    // their enum number. Renumbering SettingsType would attach their stored values to other
    // settings.
    default: return "GENERIC_SETTING" + std::to_string(static_cast<int>(type));
    }
}

int GlobalVariables::GetSettings(SettingsType type) { return S().GetInt(SettingKey(type), 0); }

void GlobalVariables::SetSettings(SettingsType type, int value) {
    // Stored before the range checks below: a value outside a setting's range is saved and read
    // back, although screen and renderer stay as they were.
    S().SetInt(SettingKey(type), value);
    switch (type) {
    // Value 2 asks for auto rotation, granted only when the device's own rotation setting is on.
    // If that setting is unknown, DeviceAutoRotation reports false and portrait is used.
    case SettingsType::SCREEN_ORIENTATION:
        if (value == 0)
            Screen::SetOrientation(ScreenOrientation::PORTRAIT);
        else if (value == 1)
            Screen::SetOrientation(ScreenOrientation::LANDSCAPE_LEFT);
        else if (value == 2)
            Screen::SetOrientation(DeviceAutoRotation() ? ScreenOrientation::AUTO_ROTATION
                                                        : ScreenOrientation::PORTRAIT);
        break;
    case SettingsType::CPU_DIFFICULTY: PlayerProperties::SetDifficulty(value); break;
    case SettingsType::QUALITY_LEVEL:
        // Medium and high share the renderer's full level; high differs only in what other
        // settings it comes with.
        if (value == 0)
            RenderSettings::qualityLevel = 0;
        else if (value == 1 || value == 2)
            RenderSettings::qualityLevel = 1;
        break;
    case SettingsType::SHADOWS_QUALITY:
        // Off keeps the resolution, so that turning shadows on again finds the map it had.
        if (value == 0) {
            RenderSettings::shadowDistance = 0;
        } else if (value >= 1 && value <= 4) {
            RenderSettings::shadowDistance = 100.0f * static_cast<float>(value);
            // Shifting 256 doubles the resolution per level: 1 gives 512 and 4 gives 4096, while
            // the distance grows from 100 to 400.
            RenderSettings::mainLightShadowResolution = 256 << value;
        }
        break;
    case SettingsType::SHADOWS_CASCADES:
        // The stored value counts from 0 and the renderer's from 1, so 0 to 3 become 1 to 4
        // cascades.
        if (value >= 0 && value <= 3) RenderSettings::shadowCascades = value + 1;
        break;
    default: break;
    }
}

// Tests and marks in one step: the first call for a name stores "PrefSet" plus that name and
// returns true, and later calls return false as long as the key remains. Asking uses up the
// answer, so call it only where the first-time work follows.
bool GlobalVariables::PrefNotSetYet(std::string_view prefTxt) {
    std::string key = "PrefSet" + std::string(prefTxt);
    if (S().GetInt(key, 0) != 0) return false;
    S().SetInt(key, 1);
    return true;
}

bool GlobalVariables::CompareScene(int toCompare) { return GetActiveSceneBuildIndex() == toCompare; }
int GlobalVariables::GetActiveSceneBuildIndex() { return SceneManager::GetActiveScene().BuildIndex(); }
std::string GlobalVariables::GetActiveSceneName() { return SceneManager::GetActiveScene().Name(); }

float GlobalVariables::GetAspectRatio_WH() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}
float GlobalVariables::GetAspectRatio_HW() {
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
}
// Written as "not wider than high", so a square screen counts as portrait, and so does a size of 0
// by 0, whose ratio is not a number.
bool GlobalVariables::IsOrientationPortrait() { return !(GetAspectRatio_WH() > 1.0f); }
// Compares height to width: 1200x1920 gives 1.6 and passes, 1080x2400 gives 2.22 and does not. A
// landscape screen is always below 1 and passes.
bool GlobalVariables::IsWiderThan16by9() { return GetAspectRatio_HW() < 1.7777778f; }
glm::vec2 GlobalVariables::GetScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
// Relates the last frame to one of 0.016 s: a frame of 0.032 s gives 2, so a per-frame step
// multiplied by this advances equally per second at different frame rates.
float GlobalVariables::GetTimeScaler() { return Time::DeltaTime() / 0.016f; }
bool GlobalVariables::DeviceAutoRotation() { return Screen::AutoRotationSetting().value_or(false); }

std::string GlobalVariables::GetDeviceModel() { return Application::DeviceModel(); }
void GlobalVariables::SetUIDR(std::string_view value) { S().SetString("PlayerUIDR", std::string(value)); }
std::string GlobalVariables::GetUIDR() { return S().GetString("PlayerUIDR", ""); }
void GlobalVariables::SetDeviceUID(std::string_view value) { S().SetString("DeviceUID", std::string(value)); }
std::string GlobalVariables::GetDeviceUID() { return S().GetString("DeviceUID", ""); }
void GlobalVariables::SetRegistrationDate(std::string_view value) {
    S().SetString("PlayerRegistrationDate", std::string(value));
}
std::string GlobalVariables::GetRegistrationDate() { return S().GetString("PlayerRegistrationDate", ""); }

// Joins the parts with different separators and leaves out empty ones: "A", "B" and "C" give
// "A-B.C", and without the addition "A.C". The argument has no effect.
std::string GlobalVariables::GetGameVersion(bool) {
    std::string version = S().GetString("VERSION", "");
    std::string addition = S().GetString("VERSION_ADDITION", "");
    std::string internal = S().GetString("VERSION_INTERNAL", "");
    if (!addition.empty()) version += "-" + addition;
    if (!internal.empty()) version += "." + internal;
    return version;
}

int GlobalVariables::GetBuildIndex() { return S().GetInt("VERSION_BUILD_INDEX", 0); }

std::string GlobalVariables::GetCurrentTimeUTC() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The text needs 19 characters and the closing zero. Its fixed-width fields run from year to
    // second, so two such dates compare in time order as plain strings.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Counts unconfirmed responses in a row, since a confirmed one sets the counter back to 0. Once
// the limit is reached walletRefused stays set: a later confirmation clears the counter but not
// the flag.
void GlobalVariables::SetServerValidResponse(bool value) {
    hasServerVaidResponse = value;
    serverValidResponseCounter = value ? 0 : serverValidResponseCounter + 1;
    if (serverValidResponseCounter < MaximumUnconfirmedTransactions || walletRefused) return;
    // The server stopped confirming: keep the player's data and stop touching the wallet rather
    // than ending the game, which would look like a crash and lose what is open.
    walletRefused = true;
    Log::Error("TOO MANY UNCONFIRMED TRANSACTIONS");
    WalletRefused().Invoke();
    S().Save();
    Dialogs::ShowSimpleDialog(
        "ERROR. THE SERVER DOES NOT CONFIRM TRANSACTIONS. COINS ARE LOCKED UNTIL THE NEXT START [10]", false);
}

void GlobalVariables::SetTutorialSession(bool isOn) { S().SetInt("TUTORIAL_ON", isOn ? 1 : 0); }
bool GlobalVariables::isTutorialSession() { return S().GetInt("TUTORIAL_ON", 0) == 1; }

// Gate for the player's own records and jump counts: for other types the record getter returns a
// default RecordData, GetHillJumps returns 0 and both SetHillRecord overloads write nothing.
bool GlobalVariables::IsHillWithMetrics(DataModel::HillType hillType) {
    return hillType == DataModel::HillType::BUILT_IN || hillType == DataModel::HillType::CHALLENGE ||
           hillType == DataModel::HillType::CREATOR;
}

// Assembles the record from separate keys. A hill without one yields distance 0 and empty texts,
// not an error. The player's name is not stored with the record but read from the SJP_default
// profile now, so a changed name shows on old records too.
RecordData GlobalVariables::GetHillRecordData(DataModel::HillType type, int CID, int HID) {
    if (!IsHillWithMetrics(type)) return RecordData();
    RecordData rd(CID, HID, ProfileLoaded::SJP_default.MSP.name,
                  S().GetFloat(HillKey(type, CID, HID, RecordDistanceSuffix()), 0));
    rd.date = S().GetString(HillKey(type, CID, HID, "RecordDate"), "");
    rd.game_version = S().GetString(HillKey(type, CID, HID, "RecordGameVersion"), "");
    rd.build_index = S().GetInt(HillKey(type, CID, HID, "RecordBuildIndex"), 0);
    rd.easy_mode = S().GetInt(HillKey(type, CID, HID, "RecordEasyMode"), 0);
    rd.wind_angle = S().GetFloat(HillKey(type, CID, HID, "RecordWindAngle"), 0);
    rd.wind_strength = S().GetFloat(HillKey(type, CID, HID, "RecordWindStrength"), 0);
    rd.jumps = GetHillJumps(type, CID, HID);
    return rd;
}

// Does not compare with the stored distance: a shorter jump would replace a longer one, so the
// comparison has to come before the call. Date, version, build index and easy mode are taken from
// the current state.
void GlobalVariables::SetHillRecord(DataModel::HillType type, int CID, int HID, float distance, float windAngle,
                                    float windStrength) {
    if (!IsHillWithMetrics(type)) return;
    std::string now = GetCurrentTimeUTC();
    S().SetFloat(HillKey(type, CID, HID, RecordDistanceSuffix()), distance);
    S().SetString(HillKey(type, CID, HID, "RecordDate"), now);
    S().SetString(HillKey(type, CID, HID, "RecordGameVersion"), GetGameVersion());
    S().SetInt(HillKey(type, CID, HID, "RecordBuildIndex"), GetBuildIndex());
    S().SetInt(HillKey(type, CID, HID, "RecordEasyMode"), ProfileLoaded::Get().MSP.easy_mode);
    S().SetFloat(HillKey(type, CID, HID, "RecordWindAngle"), windAngle);
    S().SetFloat(HillKey(type, CID, HID, "RecordWindStrength"), windStrength);
    // Uses the same time text as the record itself, because the clock is read once above.
    // Challenge and creator hills leave this date alone.
    if (type == DataModel::HillType::BUILT_IN) S().SetString("LastRecordDate", now);
    S().SetBool("RECORD_JUST_BEATED_NEED_UPDATE", true);
}

// Writes an existing record as it stands, with its own date and version. Unlike the overload above
// it leaves LastRecordDate and the update flag untouched, and it ignores rd.jumps, which goes
// through SetHillJumps.
void GlobalVariables::SetHillRecord(DataModel::HillType type, int CID, int HID, const RecordData& rd) {
    if (!IsHillWithMetrics(type)) return;
    S().SetFloat(HillKey(type, CID, HID, RecordDistanceSuffix()), rd.distance);
    S().SetString(HillKey(type, CID, HID, "RecordDate"), rd.date);
    S().SetString(HillKey(type, CID, HID, "RecordGameVersion"), rd.game_version);
    S().SetInt(HillKey(type, CID, HID, "RecordBuildIndex"), rd.build_index);
    S().SetInt(HillKey(type, CID, HID, "RecordEasyMode"), rd.easy_mode);
    S().SetFloat(HillKey(type, CID, HID, "RecordWindAngle"), rd.wind_angle);
    S().SetFloat(HillKey(type, CID, HID, "RecordWindStrength"), rd.wind_strength);
}

int GlobalVariables::GetHillJumps(DataModel::HillType type, int CID, int HID) {
    if (!IsHillWithMetrics(type)) return 0;
    return S().GetInt(HillKey(type, CID, HID, "JumpsAll"), 0);
}

void GlobalVariables::SetHillJumps(DataModel::HillType type, int CID, int HID, int value) {
    S().SetInt(HillKey(type, CID, HID, "JumpsAll"), value);
}

void GlobalVariables::AddHillJump(DataModel::HillType type, int CID, int HID) {
    SetHillJumps(type, CID, HID, GetHillJumps(type, CID, HID) + 1);
}

// Exists for built-in hills only. The holder's name is stored beside the distance, unlike the
// player's own record, where the name comes from the profile.
RecordData GlobalVariables::GetHillGlobalRecord(DataModel::HillType type, int CID, int HID) {
    if (type != DataModel::HillType::BUILT_IN) return RecordData();
    return RecordData(CID, HID, S().GetString(HillKey(type, CID, HID, "GlobalRecordName"), ""),
                      S().GetFloat(HillKey(type, CID, HID, "GlobalRecord"), 0));
}

void GlobalVariables::SetHillGlobalRecord(DataModel::HillType type, int CID, int HID, std::string_view name,
                                          float distance) {
    if (type != DataModel::HillType::BUILT_IN) return;
    S().SetString(HillKey(type, CID, HID, "GlobalRecordName"), std::string(name));
    S().SetFloat(HillKey(type, CID, HID, "GlobalRecord"), distance);
}

// Removes the distance and the six accompanying values. The jump count and the global record have
// other suffixes and stay.
void GlobalVariables::ClearHillRecord(DataModel::HillType type, int CID, int HID) {
    S().DeleteKey(HillKey(type, CID, HID, RecordDistanceSuffix()));
    for (std::string_view suffix : RecordSuffixes) S().DeleteKey(HillKey(type, CID, HID, suffix));
}

// Adds up the built-in hills only; jumps on challenge and creator hills are not in the total.
int GlobalVariables::GetHillJumpsAll() {
    int jumps = 0;
    for (const Hill_IDS& venue : GameMetaData::hill_cids())
        for (int HID : venue.HIDs) jumps += GetHillJumps(DataModel::HillType::BUILT_IN, venue.CID, HID);
    return jumps;
}

// The score is the sum of the record distances on the built-in hills: records of 120.5 and 98 give
// 218.5, and a hill without a record adds 0.
float GlobalVariables::GetPlayerScore() {
    float score = 0;
    for (const Hill_IDS& venue : GameMetaData::hill_cids())
        for (int HID : venue.HIDs) score += GetHillRecordData(DataModel::HillType::BUILT_IN, venue.CID, HID).distance;
    return score;
}

// Walks the hills by their running number, which GetHillPick translates to the CID and HID that
// the keys need.
void GlobalVariables::RecordFix_Clear() {
    for (int i = 0; i < GameMetaData::GetHillsCount(); ++i) {
        HillPick pick = GameMetaData::GetHillPick(i);
        ClearHillRecord(DataModel::HillType::BUILT_IN, pick.CID, pick.HID);
    }
}

// The two hills are given by fixed ids, so renumbering the hill catalogue would make this clear
// other records.
void GlobalVariables::RecordFix_2() {
    ClearHillRecord(DataModel::HillType::BUILT_IN, 6, 0);
    ClearHillRecord(DataModel::HillType::BUILT_IN, 19, 0);
}

// Overwrites the target's record and jump count with the source's. The source's record keys
// remain; only its jump counter is cleared.
void GlobalVariables::ConvertHillRecord(int CID_from, int HID_from, int CID_to, int HID_to) {
    constexpr DataModel::HillType builtIn = DataModel::HillType::BUILT_IN;
    SetHillRecord(builtIn, CID_to, HID_to, GetHillRecordData(builtIn, CID_from, HID_from));
    SetHillJumps(builtIn, CID_to, HID_to, GetHillJumps(builtIn, CID_from, HID_from));
    // Comes after the copy, which still needs the old value. Left in place, the same jumps would
    // count twice in a total over both hills.
    SetHillJumps(builtIn, CID_from, HID_from, 0);
}

ColorS GlobalVariables::GetColorsOfSeason(SeasonType season) {
    switch (season) {
    case SeasonType::WINTER: return ColorS(0.98f, 0.98f, 0.98f, 1);
    // The divisor is a float on purpose: with integers, 92 / 255 would be 0 and the colour black.
    case SeasonType::SPRING: return ColorS(92 / 255.0f, 178 / 255.0f, 152 / 255.0f, 1);
    case SeasonType::SUMMER: return ColorS(36 / 255.0f, 104 / 255.0f, 46 / 255.0f, 1);
    case SeasonType::AUTUMN: return ColorS(121 / 255.0f, 124 / 255.0f, 61 / 255.0f, 1);
    }
    // Reached for a value that matches none of the cases, which gives opaque white.
    return ColorS(1, 1, 1, 1);
}

// Puts the index before each value: {5, 0} becomes " | 0: 5 | 1: 0". An empty table gives an empty
// text.
std::string GlobalVariables::PrintTable(const std::vector<int>& table) {
    std::string text;
    for (size_t i = 0; i < table.size(); ++i) text += " | " + std::to_string(i) + ": " + std::to_string(table[i]);
    return text;
}

// Returns no digest but the whole report, passed through Encryption::Cipher together with the
// stored UIDR. A different UIDR is therefore a different input for the same data.
std::string GlobalVariables::GetDataHash() {
    std::string report =
        "REPORT\n\nDATA BEFORE REGISTRATION: " + PrintTable(PlayerPropertiesBackup::GetValuesBeforeRegistration()) +
        "\n\nCURRENT DATA: " + PrintTable(PlayerPropertiesBackup::GetValuesToTable()) + "\n\n";
    return Encryption::Cipher(report, GetUIDR());
}

// Touches members only. Settings, records and identity in the Store remain as they are.
void GlobalVariables::Reset() {
    serverConfig = {};
    isOffline = false;
    hasServerVaidResponse = false;
    serverValidResponseCounter = 0;
    walletRefused = false;
    walletRefusedEvent = {};
}
