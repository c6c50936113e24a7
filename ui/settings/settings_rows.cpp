/*
 * Holds the table that SettingsScreen walks from top to bottom to build its rows. Small helpers
 * fill in a whole SettingsRow each, so an entry names only what differs. The order of entries
 * within a section is their order on the screen, and entries of different sections do not affect
 * each other's place.
 */
#include "ui/settings/settings_rows.h"

namespace SettingsRows {
namespace {

using K = SettingsRow::Kind;
using E = SettingsRow::Extra;
using S = SettingsType;
using T = Settings::Type;

// The values follow the declaration order of SettingsRow's fields, so a field added in the middle
// of the struct needs its value at the same position here, in Stepper and in Separator.
SettingsRow Switch(T section, std::string title, S setting, E extra = E::NONE) {
    return {section, K::SWITCH, std::move(title), setting, 0, 1, false, false, extra, false, 0};
}

// The minimum is fixed at 0 and max is inclusive: a max of 2 gives the three values 0, 1 and 2.
SettingsRow Stepper(T section, std::string title, S setting, int max, E extra = E::NONE, bool wrap = false) {
    return {section, K::STEPPER, std::move(title), setting, 0, max, wrap, false, extra, false, 0};
}

// Takes the row by value, so it can wrap the result of either Switch or Stepper.
SettingsRow ReadOnly(SettingsRow row) {
    row.readOnly = true;
    return row;
}

// MUSIC_ON only fills the field; the screen does not read a separator's setting. Without a title
// the row is a blank gap that still takes a full RowPitch.
SettingsRow Separator(T section, std::string title = "", bool alignLeft = false, int fontSize = 0) {
    return {section, K::SEPARATOR, std::move(title), S::MUSIC_ON, 0, 0, false, false, E::NONE, alignLeft, fontSize};
}

// Turns a count into the highest index: 5 entries give 4. The list must not be empty, because -1
// would put max below min, which the clamp in SettingsScreen::Stepped does not allow.
int Last(size_t count) { return static_cast<int>(count) - 1; }

}  // namespace

const std::vector<SettingsRow>& All() {
    // Built on the first call and kept until the program ends, so references to the rows stay
    // valid; the sizes of the lists are read just that once.
    static const std::vector<SettingsRow> rows = [] {
        const T g = T::GENERAL, a = T::ADVANCED, h = T::HIDDEN;
        const int presets = Last(Settings::comboGra().size());
        const int environments = Last(Settings::comboEnv().size());
        // For these three enums the named enumerator is the upper end of the stepper; one added
        // with a higher value stays out of reach until the name here changes.
        const int hills = static_cast<int>(Settings::ModelsToLoadQuantity::FULL_COMPLEX);
        const int quality = static_cast<int>(Settings::ModelsQuality::ULTRA);
        const int languages = static_cast<int>(Settings::Languages::POLISH);
        return std::vector<SettingsRow>{
            Switch(g, "MUSIC", S::MUSIC_ON, E::MUSIC),
            Switch(g, "SFX", S::SFX_ON, E::SFX),
            Switch(g, "VIBRATIONS", S::VIBRATIONS_ON),
            Switch(g, "DARK MODE", S::DARK_MODE, E::THEME),
            Stepper(g, "ROTATION", S::SCREEN_ORIENTATION, 2, E::NONE, true),
            Separator(g),
            Separator(g, "GAMEPLAY"),
            Switch(g, "CROWD SOUNDS", S::CROWD_SOUND),
            Stepper(g, "CPU DIFFICULTY", S::CPU_DIFFICULTY, 2),
            Stepper(g, "DISTANCE ROUNDING", S::DISTANCE_ROUNDING, 2),
            Separator(g),
            Separator(g, "GRAPHICS"),
            Stepper(g, "PROFILE", S::COMBO_GRA, presets, E::COMBOS),
            Separator(g, "| CHANGES ADVANCED SETTINGS", true, 42),
            Separator(g),
            Stepper(g, "ENVIRONMENT", S::COMBO_ENV, environments, E::COMBOS),
            ReadOnly(Stepper(g, "| RENDER MODE", S::RENDER_MODE, 2)),
            ReadOnly(Stepper(g, "| HILL MODELS TO LOAD", S::MODELS_TO_LOAD_QUANTITY, hills)),
            ReadOnly(Switch(g, "| TERRAIN 3D", S::TERRAIN_3D)),
            ReadOnly(Switch(g, "| BACKGROUND 2D", S::BACKGROUND_2D)),
            Separator(g),
            Separator(a),
            Stepper(a, "QUALITY LEVEL", S::QUALITY_LEVEL, 2),
            Stepper(a, "HILL MODELS QUALITY", S::MODELS_QUALITY, quality),
            Stepper(a, "OTHER HILLS QUALITY", S::MODELS_UNUSED_QUALITY, quality),
            Separator(a),
            Stepper(a, "FOREST MAX QUANT.", S::FOREST_COUNT_MAX, Last(Settings::forestCountMax.size())),
            Stepper(a, "3D OBJECTS MAX. Q.", S::FREEOBJECTS_COUNT_MAX, Last(Settings::freeObjectsCountMax.size())),
            Stepper(a, "TRANSPARENCIES LIMIT", S::TRANSPARENCIES_LIMIT, Last(Settings::transValues.size())),
            Separator(a),
            Stepper(a, "RENDER DISTANCE", S::RENDER_DISTANCE, 11),
            Stepper(a, "FOG DISTANCE", S::FOG_DISTANCE, 11),
            Separator(a),
            Stepper(a, "SHADOWS TYPE", S::SHADOWS_TYPE, 1),
            Stepper(a, "SHADOWS QUALITY", S::SHADOWS_QUALITY, 4),
            Separator(a),
            Stepper(a, "FPS LOCK", S::FPS_LOCK, 5),
            Switch(a, "FPS SHOW", S::FPS_SHOW, E::FPS_SHOW),
            Switch(a, "V SYNC", S::V_SYNC),
            Separator(h),
            Stepper(h, "BACKGROUND Q.", S::BACKGROUND_QUALITY, 2),
            Stepper(h, "SHADOWS CASC.", S::SHADOWS_CASCADES, 3),
            Switch(h, "TRAILS ON SLOPE", S::PLAYER_TRAILS),
            Stepper(h, "SEASON ", S::SEASON_TYPE, 3, E::NONE, true),
            Stepper(h, "LANGUAGE", S::LANGUAGE, languages),
            Switch(h, "UTC CLOCK", S::CLOCK_UTC),
        };
    }();
    return rows;
}

}  // namespace SettingsRows
