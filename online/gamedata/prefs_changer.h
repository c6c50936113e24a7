// ApplyPrefsChanges: the settings override reply. Each "PREFS_CHANGER:" record names a type, a
// store key, a value and a message; only keys on the game's allow-list, with the kind the game
// keeps them in, are written (prefs_allow_list.h), since the server could otherwise rewrite any
// stored value. A message longer than five characters is shown in upper case in an information
// dialog, whether the change was made or not. A record of fewer than five fields, or a reply that
// cannot be one (reply_checks.h), makes the whole reply change nothing.
#pragma once

#include <string_view>

void ApplyPrefsChanges(std::string_view reply);
