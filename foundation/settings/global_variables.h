// Area foundation/settings: the stored settings and the value tables they index, secrets, per-hill keys.
// GlobalVariables: the static front through which every subsystem reads and writes the player's
// settings and asks the common questions of the running game: the active scene, the screen's
// shape, the user and device, the version, the server, the offline flag and the per-hill
// records. Everything is kept in the enciphered settings store, except the server configuration,
// which a server reply must not be able to change; the build's fixed limits of the hill model and
// the creator live here too.
#pragma once

#include "engine/core/event.h"
#include "foundation/player/record_data.h"
#include "foundation/settings/season_type.h"
#include "foundation/settings/server_config.h"
#include "foundation/settings/settings_type.h"
#include "hill/records/color_s.h"
#include "hill/records/data_model.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

class GlobalVariables {
public:
    enum class Prefs { RECORD_DISTANCE = 0 };

    static constexpr int backrounds_count = 19;
    static constexpr int inrun_tracks_count = 2;
    static constexpr int inrun_tracks_looks_count = 1;
    static constexpr int inrun_shapes = 11;
    static constexpr int inrun_base_types = 2;
    static constexpr int inrun_shapes_sides = 12;
    static constexpr int inrun_shapes_sides_quantity = 19;
    static constexpr int inrun_shapes_sides_lines = 1;
    static constexpr int inrun_base_columns = 30;
    static constexpr int slope_lines_densities = 5;
    static constexpr int fence_types = 4;
    static constexpr int fence_sides = 2;
    static constexpr int FencesCount = 300;
    static constexpr int ShapeSidesCount = 10;
    static constexpr int StairsCount = 10;
    static constexpr int MaximumPlayerLevel = 12;
    static constexpr int MaximumBezierPoints = 75;
    static constexpr int MaximumBezierPointsAdvanced = 300;
    static constexpr float DefaultAirDensity = 1.15f;
    static constexpr int CountriesCount = DataModel::CountriesValues - 1;
    // After this many unconfirmed wallet transactions in a row, wallet operations stop.
    static constexpr int MaximumUnconfirmedTransactions = 10;

    static inline bool isOffline = false;
    static inline bool hasServerVaidResponse = false;
    static inline int serverValidResponseCounter = 0;
    static inline const std::map<Prefs, std::string> Preference = {{Prefs::RECORD_DISTANCE, "Record_Distance_Type"}};

    // The server configuration in use: the build defaults until the start-up sets the one read
    // from `--server-config`.
    static const ServerConfig& GetServerConfig() { return serverConfig; }
    static void SetServerConfig(ServerConfig config) { serverConfig = std::move(config); }
    // The request-signing secret shared with the server, appended to every MD5 request hash and
    // to the hill hash. Never shown or logged.
    static std::string SecretKey() { return serverConfig.secretKey; }
    static bool useSSL() { return serverConfig.UseSsl(); }
    // The base address of every server script in the form in use: without secure transport the
    // fifth character goes, which turns "https" into "http" and leaves the rest as it is.
    static std::string linkBase();

    // Settings
    static int GetSettings(SettingsType type);
    static void SetSettings(SettingsType type, int value);
    static void RefreshSettings(SettingsType type) { SetSettings(type, GetSettings(type)); }
    // The store key of a setting at this moment (the orientation picks it for 6 and 17).
    static std::string SettingKey(SettingsType type);
    // True exactly once per name and installation.
    static bool PrefNotSetYet(std::string_view prefTxt);

    // Scenes and screen
    static bool CompareScene(int toCompare);
    static bool IsPlayScene() { return CompareScene(4); }
    static int GetActiveSceneBuildIndex();
    static std::string GetActiveSceneName();
    static float GetAspectRatio_WH();
    static float GetAspectRatio_HW();
    static bool IsOrientationPortrait();
    static bool IsOrientationLandscape() { return !IsOrientationPortrait(); }
    static bool IsWiderThan16by9();
    static glm::vec2 GetScreenSize();
    // The last frame's duration over 0.016 s: per-frame motion scaled to 62.5 frames a second.
    static float GetTimeScaler();
    // The device's own automatic-rotation setting; false where it cannot be read.
    static bool DeviceAutoRotation();

    // Platform and identity. The server's version rules and the banner filter key on the
    // platform number (ANDROID 1, iOS 2, PC 3); this build runs on Linux, a PC.
    static std::string GetOSType() { return "Linux"; }
    static int GetCurrentPlatformIndex() { return 3; }
    // The game is the phone game wherever it runs, the Linux desktop included: touch layout,
    // phone graphics defaults and the advert offers.
    static bool isMobilePlatform() { return true; }
    static std::string GetDeviceModel();
    static void SetUIDR(std::string_view value);
    static std::string GetUIDR();
    static void SetDeviceUID(std::string_view value);
    static std::string GetDeviceUID();
    static void SetRegistrationDate(std::string_view value);
    static std::string GetRegistrationDate();
    static std::string GetGameVersion(bool full = false);
    static int GetBuildIndex();
    static std::string GetCurrentTimeUTC();

    // Server state
    static void SetOffline(bool value) { isOffline = value; }
    static bool IsOffline() { return isOffline; }
    // Records a wallet transaction's outcome. The tenth unconfirmed one in a row shows an error,
    // saves the store and refuses wallet operations until the next start.
    static void SetServerValidResponse(bool value);
    static bool HasServerVaidResponse() { return hasServerVaidResponse; }
    static bool AreWalletOperationsRefused() { return walletRefused; }
    // Raised once when wallet operations stop, before the store is saved, so that whoever holds
    // unsaved work (an open hill edit) writes it into the store first.
    static Event<>& WalletRefused() { return walletRefusedEvent; }
    static void SetTutorialSession(bool isOn);
    static bool isTutorialSession();

    // Records
    static RecordData GetHillRecordData(DataModel::HillType hillType, int CID, int HID);
    static void SetHillRecord(DataModel::HillType hillType, int CID, int HID, float distance, float windAngle,
                              float windStrength);
    static void SetHillRecord(DataModel::HillType hillType, int CID, int HID, const RecordData& rd);
    static int GetHillJumps(DataModel::HillType hillType, int CID, int HID);
    static void SetHillJumps(DataModel::HillType hillType, int CID, int HID, int value);
    static void AddHillJump(DataModel::HillType hillType, int CID, int HID);
    static RecordData GetHillGlobalRecord(DataModel::HillType hillType, int CID, int HID);
    static void SetHillGlobalRecord(DataModel::HillType hillType, int CID, int HID, std::string_view name,
                                    float distance);
    // Sums over every hill of the built-in catalogue.
    static int GetHillJumpsAll();
    static float GetPlayerScore();
    static void ClearHillRecord(DataModel::HillType hillType, int CID, int HID);
    // Clears the personal records of every built-in hill.
    static void RecordFix_Clear();
    static void RecordFix_2();
    static void ConvertHillRecord(int CID_from, int HID_from, int CID_to, int HID_to);
    static bool IsHillWithMetrics(DataModel::HillType hillType);

    // Other
    static ColorS GetColorsOfSeason(SeasonType season);
    static ColorS GetColorOfCurrentSeason() {
        return GetColorsOfSeason(static_cast<SeasonType>(GetSettings(SettingsType::SEASON_TYPE)));
    }
    // The support report, enciphered with the user id.
    static std::string GetDataHash();
    static std::string PrintTable(const std::vector<int>& table);

    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

private:
    static inline ServerConfig serverConfig;
    static inline bool walletRefused = false;
    static inline Event<> walletRefusedEvent;
};
