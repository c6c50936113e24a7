/*
 * Supplies the flight rows and preset values that the shared editor steps and copies. The rows
 * after the selector must keep the order of the preset columns, because SetPreset matches them by
 * position.
 */
#include "profile/editors/silhouette_manager.h"

namespace {

// `lock` makes the editor compare the value with the owned stability level. Preset 1 sets both
// stability fields to 2, so a player with level 1 sees a badge on both rows.
PlayerProfileProperty Row(float min, float max, int view, bool lock = false) {
    PlayerProfileProperty row = PlayerProfileProperty::Stepped(ProfileRecordType::FLIGHT, min, max, view);
    row.block = lock;
    return row;
}

}  // namespace

// SetPreset bounds what it copies by these limits, so they must enclose the preset values: preset
// 7 has a skisAngle of -15, which a lower limit of -9 would change. The selector ends at 10 for
// eleven presets and does not wrap.
PlayerProfilePropertyManager::Table SilhouetteManager::Table() {
    return {
        {"param_preset", Row(0, static_cast<float>(stylePresets.size() - 1), 1)},
        {"param_legsAngle", Row(-5, 9, 0)},
        {"param_spineAngle", Row(-5, 9, 0)},
        {"param_handsAngle", Row(-6, 9, 0)},
        {"param_skisAngle", Row(-18, 9, 2)},
        {"param_legsSpread", Row(0, 9, 2)},
        {"param_handsSpread", Row(0, 9, 2)},
        {"param_handsStability", Row(0, 3, 0, true)},
        {"param_skisStability", Row(0, 3, 0, true)},
        {"param_skisBindings", Row(-9, 15, 1)},
        {"param_skisLength", Row(-15, 9, 1)},
        {"param_skiOffsetL", Row(-9, 9, 0)},
        {"param_skiOffsetR", Row(-9, 9, 0)},
    };
}

// legsAngle, spineAngle, handsAngle, skisAngle, legsSpread, handsSpread, handsStability,
// skisStability, skisBindings, skisLength, skiOffsetL, skiOffsetR.
const PlayerProfilePropertyManager::Presets SilhouetteManager::stylePresets = {
    {-2, 4, 0, 7, 3, 2, 1, 1, 0, 0, 5, -5},  {-1, 1, 0, 5, 5, 1, 2, 2, 0, 0, 0, 0},
    {-1, 4, -2, 1, 7, 5, 2, 2, 0, -2, 0, 0}, {-4, 5, 0, 1, 5, 1, 0, 0, 0, 0, 2, 1},
    {1, 4, -2, 5, 5, 2, 1, 1, 2, 0, 3, 1},   {0, 2, -1, 6, 2, 1, 2, 2, 0, 0, 5, 0},
    {3, 6, 2, 0, 0, 1, 1, 1, 3, -1, 0, 0},   {-1, 4, -1, -15, 0, 2, 1, 1, 0, 0, 3, 1},
    {4, -2, 0, 2, 3, 1, 2, 0, 0, -1, 3, 1},  {-1, 6, -2, 5, 5, 0, 1, 1, 3, -1, -1, -3},
    {0, 5, -2, 6, 5, 4, 2, 0, 3, 1, 6, -2},
};
