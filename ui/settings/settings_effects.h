// SettingsEffects: what a changed setting does at once, besides being stored: the music and the
// interface sounds take their new volume, the theme is applied to the open screen, the presets
// rewrite the settings they drive, and the frame-rate meter re-reads whether it shows.
#pragma once

#include "ui/settings/settings_rows.h"

#include <functional>

namespace SettingsEffects {

using Action = std::function<void()>;

// The row's on and off actions; both empty for a row without them.
struct OnOff {
    Action on, off;
};
OnOff SwitchActions(SettingsRow::Extra extra);
// What runs after either button of the row (or either state of its switch); empty when nothing.
Action Either(SettingsRow::Extra extra);

}  // namespace SettingsEffects
