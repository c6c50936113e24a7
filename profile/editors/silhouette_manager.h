// SilhouetteManager: the flight silhouette section of the profile screen: the fields of the
// profile's flight properties with their eleven presets. Preset 0 is also a new profile's
// silhouette.
#pragma once

#include "profile/editors/profile_editor_component.h"

class SilhouetteManager : public PresetEditorComponent<SilhouetteManager> {
public:
    static PlayerProfilePropertyManager::Table Table();
    static const PlayerProfilePropertyManager::Presets stylePresets;
};
