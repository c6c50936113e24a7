// Area ui/settings: the settings screen, its rows and what a changed setting does at once.
// SettingsRows: the rows of the settings screen in the order they are built: on/off switches,
// value steppers with their range and separators, each in its section (general, advanced,
// hidden), with the extra work a press does besides storing the value. Plain data, so that the
// screen's builder and the tests read the same table.
#pragma once

#include "foundation/settings/settings.h"
#include "foundation/settings/settings_type.h"

#include <string>
#include <vector>

struct SettingsRow {
    enum class Kind { SWITCH, STEPPER, SEPARATOR };
    // What a press does after the value is stored.
    enum class Extra { NONE, MUSIC, SFX, THEME, COMBOS, FPS_SHOW };

    Settings::Type section = Settings::Type::GENERAL;
    Kind kind = Kind::SEPARATOR;
    std::string title;
    SettingsType setting = SettingsType::MUSIC_ON;
    int min = 0;
    int max = 0;
    // Stepping past one end continues at the other.
    bool wrap = false;
    // Shows the value a preset set; its buttons do nothing.
    bool readOnly = false;
    Extra extra = Extra::NONE;
    // Separators: a left-aligned note in its own font size (0 keeps the default).
    bool alignLeft = false;
    int fontSize = 0;
};

namespace SettingsRows {

const std::vector<SettingsRow>& All();

}  // namespace SettingsRows
