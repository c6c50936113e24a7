#include "profile/editors/player_misc_settings_manager.h"

namespace {

PlayerProfileProperty Row(float min, float max, int view, std::optional<std::vector<std::string>> labels = {},
                          bool wrap = false) {
    return {ProfileRecordType::MISC_SETTINGS, min, max, 1, wrap, false, view, std::move(labels)};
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
