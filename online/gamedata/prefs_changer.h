// ApplyPrefsChanges: the settings override reply. Each "PREFS_CHANGER:" record names a type, a
// store key, a value and a message; only keys on the game's allow-list, with the kind the game
// keeps them in, are written, since the server could otherwise rewrite any stored value. A
// message longer than five characters is shown in an information dialog.
#pragma once

#include <string_view>

void ApplyPrefsChanges(std::string_view reply);
