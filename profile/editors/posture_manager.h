// PostureManager: the body shape section of the profile screen: the thickness and length fields
// of the profile's posture with their five presets. Preset 0 is also a new profile's shape.
#pragma once

#include "profile/editors/profile_editor_component.h"

class PostureManager : public ProfileEditorComponent {
public:
    static PlayerProfilePropertyManager::Table Table();
    static const PlayerProfilePropertyManager::Presets stylePresets;
    static const std::vector<int>& default_preset0() { return stylePresets.front(); }

protected:
    PlayerProfilePropertyManager::Table BuildTable() const override { return Table(); }
    PlayerProfilePropertyManager::Presets Presets() const override { return stylePresets; }
};
