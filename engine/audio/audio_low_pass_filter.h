// AudioLowPassFilter: muffles the audio sources on its object above a cut-off frequency (the
// crowd opens up as the jumper comes closer). Through EFX, whose low-pass is a high-frequency
// shelf at 5 kHz: the shelf gain is what a first-order low-pass at the cut-off passes at 5 kHz.
#pragma once

#include "engine/core/component.h"

class AudioLowPassFilter : public Component {
public:
    float CutoffFrequency() const { return cutoffFrequency; }
    void SetCutoffFrequency(float hertz);  // 10..22000

    // The EFX high-frequency gain for a cut-off.
    static float HighFrequencyGain(float cutoffHertz);

    void OnEnable() override;
    void OnDisable() override;

private:
    float cutoffFrequency = 5000.0f;
};
