/*
 * Builds the list of store keys a server may override, once, at the first lookup, and answers
 * lookups by key from it. The setting entries take their kind and range from the settings screen's
 * rows, so what the screen allows and what a server may send cannot drift apart; the text entries
 * are added by key alone. The list is not changed after it is built, so a pointer from a lookup
 * stays good.
 */
#include "online/gamedata/prefs_allow_list.h"

#include "engine/core/assert.h"
#include "foundation/settings/global_variables.h"
#include "ui/settings/settings_rows.h"

#include <algorithm>
#include <vector>

namespace {

constexpr SettingsType AllowedSettings[] = {
    SettingsType::QUALITY_LEVEL,
    SettingsType::MODELS_QUALITY,
    SettingsType::MODELS_UNUSED_QUALITY,
    SettingsType::FOREST_COUNT_MAX,
    SettingsType::FREEOBJECTS_COUNT_MAX,
    SettingsType::TRANSPARENCIES_LIMIT,
    SettingsType::RENDER_DISTANCE,
    SettingsType::FOG_DISTANCE,
    SettingsType::SHADOWS_TYPE,
    SettingsType::SHADOWS_QUALITY,
    SettingsType::SHADOWS_CASCADES,
    SettingsType::BACKGROUND_QUALITY,
    SettingsType::FPS_LOCK,
    SettingsType::V_SYNC,
};

constexpr std::string_view AllowedTexts[] = {"KVR_CUP_TIMERANGE", "KVR_CUP_PRIZES"};

// The settings screen's row holds each setting's range and whether it is a switch.
std::optional<AllowedPref> FromSettingsRow(SettingsType setting) {
    const std::vector<SettingsRow>& rows = SettingsRows::All();
    const auto row = std::find_if(rows.begin(), rows.end(), [setting](const SettingsRow& r) {
        // Separator rows are passed over even when their setting field happens to equal the one
        // sought.
        return r.kind != SettingsRow::Kind::SEPARATOR && r.setting == setting;
    });
    // If execution goes on past the assert, the setting is left off the list and its key is
    // refused like an unknown one.
    SKIJUMP_ASSERT(row != rows.end());
    if (row == rows.end()) return std::nullopt;
    const bool isSwitch = row->kind == SettingsRow::Kind::SWITCH;
    return AllowedPref{GlobalVariables::SettingKey(setting), isSwitch ? PrefKind::BOOL : PrefKind::INT, row->min,
                       row->max, setting};
}

const std::vector<AllowedPref>& AllowList() {
    static const std::vector<AllowedPref> list = [] {
        std::vector<AllowedPref> built;
        for (SettingsType setting : AllowedSettings)
            if (std::optional<AllowedPref> allowed = FromSettingsRow(setting)) built.push_back(std::move(*allowed));
        // The 0 to 0 range restricts nothing here: ReadValue checks a range only for INT.
        for (std::string_view key : AllowedTexts)
            built.push_back({std::string(key), PrefKind::TEXT, 0, 0, std::nullopt});
        return built;
    }();
    return list;
}

}  // namespace

const AllowedPref* FindAllowedPref(std::string_view key) {
    const std::vector<AllowedPref>& list = AllowList();
    const auto found = std::find_if(list.begin(), list.end(), [key](const AllowedPref& p) { return p.key == key; });
    return found == list.end() ? nullptr : &*found;
}
