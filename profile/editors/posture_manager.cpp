/*
 * Pairs the posture fields with their presets for the shared editor. Entry 0 selects a preset and
 * the entries after it follow the preset columns in order, so preset 2 sets param_headThic to 3
 * and param_calvesThic to 8.
 */
#include "profile/editors/posture_manager.h"

namespace {

PlayerProfileProperty Row(float min, float max, int view) {
    return PlayerProfileProperty::Stepped(ProfileRecordType::POSTURE, min, max, view);
}

}  // namespace

// Reads stylePresets for the selector's upper bound, 4 for five presets, so it must not be called
// before that static has been initialised.
PlayerProfilePropertyManager::Table PostureManager::Table() {
    return {
        {"param_preset", Row(0, static_cast<float>(stylePresets.size() - 1), 1)},
        {"param_headThic", Row(-9, 9, 0)},
        {"param_torsoThic", Row(-9, 9, 2)},
        {"param_armsThic", Row(-9, 9, 2)},
        {"param_handsThic", Row(-9, 9, 2)},
        {"param_thighsThic", Row(-9, 9, 3)},
        {"param_calvesThic", Row(-9, 9, 3)},
        {"param_bootsThic", Row(-9, 9, 0)},
        {"param_skisThic", Row(-9, 9, 0)},
        {"param_bodyLength", Row(-9, 9, 3)},
        {"param_armsLength", Row(-9, 9, 0)},
        {"param_legsLength", Row(-9, 9, 0)},
    };
}

// head, torso, arms, hands, thighs, calves, boots, skis thickness; body, arms, legs length.
const PlayerProfilePropertyManager::Presets PostureManager::stylePresets = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},           {1, 2, 2, 1, -2, -3, -2, 0, 0, 0, 0},
    {3, 6, 9, 9, 9, 8, 3, -3, 0, -1, -1},        {-3, -6, -6, 0, -6, -6, 0, -7, 0, 0, 0},
    {-2, -2, -2, -2, -2, -2, -2, -2, -6, -2, 0},
};
