/*
 * Describes four integer settings as rows for the shared editor, where a row with labels shows the
 * text at its value's index, so 0 reads "OFF" and 1 reads "ON".
 */
#include "profile/editors/player_misc_settings_manager.h"

namespace {

// With bounds 0 and 1, wrap makes both buttons toggle: up from 1 gives 2 mod 2 = 0, down from 0
// gives -1 and so 1.
PlayerProfileProperty Row(float min, float max, int view, std::optional<std::vector<std::string>> labels = {},
                          bool wrap = false) {
    PlayerProfileProperty row = PlayerProfileProperty::Stepped(ProfileRecordType::MISC_SETTINGS, min, max, view);
    row.overlap = wrap;
    row.specialFormat = std::move(labels);
    return row;
}

}  // namespace

PlayerProfilePropertyManager::Table PlayerMiscSettingsManager::Table() {
    return {
        {"sensitivity", Row(-9, 9, 0)},
        {"tip_flying_angle", Row(0, 1, 0, std::vector<std::string>{"OFF", "ON"})},
        {"tip_take_off", Row(0, 1, 0, std::vector<std::string>{"OFF", "ON"})},
        {"easy_mode", Row(0, 1, 2, std::vector<std::string>{"PRO", "EASY"}, true)},
    };
}
