// PostureManager: the body shape section of the profile screen: the thickness and length fields
// of the profile's posture with their five presets. Preset 0 is also a new profile's shape.
#pragma once

#include "profile/editors/profile_editor_component.h"

class PostureManager : public PresetEditorComponent<PostureManager> {
public:
    static PlayerProfilePropertyManager::Table Table();
    static const PlayerProfilePropertyManager::Presets stylePresets;
};
