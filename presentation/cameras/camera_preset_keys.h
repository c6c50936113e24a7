// CameraPresetKeys: on a desktop, the play scene's keys that pick a gameplay camera: 1..9 and 0
// for the first ten presets, Q..P for the next ten and A..G for the last five. On the object
// "CameraController" beside the preset service, which applies and stores the choice.
#pragma once

#include "engine/core/component.h"

class CameraPresetKeys : public Component {
public:
    void Update() override;
};
