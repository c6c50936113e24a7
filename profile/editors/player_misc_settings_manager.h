// PlayerMiscSettingsManager: the profile's own control settings on the profile screen: touch
// sensitivity, the two tips and the easy mode, stepped without presets.
#pragma once

#include "profile/editors/profile_editor_component.h"

class PlayerMiscSettingsManager : public ProfileEditorComponent {
public:
    static PlayerProfilePropertyManager::Table Table();

protected:
    PlayerProfilePropertyManager::Table BuildTable() const override { return Table(); }
};
