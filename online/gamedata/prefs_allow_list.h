// PrefsAllowList: the stored settings a server's "PREFS_CHANGER:" record may change, each with the
// kind the game keeps it in; ApplyPrefsChanges writes nothing else. They are what a server may
// reasonably need to mend for a build or a device, and nothing that says where the game connects,
// what the player owns or what the player chose for themselves:
// - the graphics and frame-rate settings of the settings screen, as integers in the range the
//   screen steps through: QUALITY_LEVEL, MODELS_QUALITY, MODELS_UNUSED_QUALITY, FOREST_COUNT_MAX,
//   FREEOBJECTS_COUNT_MAX, TRANSPARENCIES_LIMIT, RENDER_DISTANCE, FOG_DISTANCE, SHADOWS_TYPE,
//   SHADOWS_QUALITY, SHADOWS_CASCADES, BACKGROUND_QUALITY and FPS_LOCK;
// - V_SYNC, the one such switch, as a boolean (kept as 0 or 1);
// - the cup's date and prizes texts, "KVR_CUP_TIMERANGE" and "KVR_CUP_PRIZES".
// The settings go under their store keys (GlobalVariables::SettingKey) and are written through
// GlobalVariables::SetSettings, so that what a setting does at once happens as for the player's own
// change. The server's address and secrets never come from the store (they come from the server
// configuration file), and "SERVER_IP"/"SERVER_PORT", the ban flags, the data revisions, the
// wallet and the sound, language, orientation and difficulty choices stay off the list.
#pragma once

#include "foundation/settings/settings_type.h"

#include <optional>
#include <string>
#include <string_view>

// The kind a record's type word names: it is judged by the letters it holds, s, then i, f, b.
enum class PrefKind { TEXT, INT, FLOAT, BOOL };

struct AllowedPref {
    std::string key;
    PrefKind kind = PrefKind::TEXT;
    // An integer's range.
    int min = 0;
    int max = 0;
    // The setting behind the key; nothing for a plain stored text.
    std::optional<SettingsType> setting;
};

// The entry of `key`, or null when the server may not change it.
const AllowedPref* FindAllowedPref(std::string_view key);
