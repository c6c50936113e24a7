// SettingsPaint: the part a label or a picture of the settings screen plays in the theme (the
// backdrop, a row's card, text, the accent, a switch showing its setting). The screen draws itself
// from these roles when it is built and again whenever the dark mode switch flips, so the theme
// changes under the player's finger.
#pragma once

#include "engine/core/component.h"
#include "foundation/settings/settings_type.h"

#include <glm/glm.hpp>

class SettingsPaint : public Component {
public:
    enum class Role { BACKGROUND, CARD, FIELD, TEXT, ACCENT, ON_ACCENT, SWITCH, SWITCH_TEXT };

    Role role = Role::TEXT;
    // For the switch roles: the setting whose value picks the colour.
    SettingsType setting = SettingsType::MUSIC_ON;

    void Start() override { Paint(); }
    void Paint();

    // The colour of a role in the current theme; a switch is lit while its setting is 1.
    static glm::vec4 ColorOf(Role role, bool switchedOn = false);
    static void RepaintAll();
};
