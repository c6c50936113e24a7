// AudioListener: the ears of the scene, on the camera. Its transform places the device's listener;
// the master volume scales everything heard.
#pragma once

#include "engine/core/component.h"

class AudioListener : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);  // 0..1

    void LateUpdate() override;
};
