// AudioEchoFilter: repeats the sound of the audio sources on its object after a delay, each repeat
// weaker by the decay ratio; dry and wet mix weigh the original and the echoes. Through EFX's echo,
// which delays by at most 207 ms; longer delays are cut to that.
#pragma once

#include "engine/core/component.h"

class AudioEchoFilter : public Component {
public:
    float Delay() const { return delay; }  // milliseconds
    void SetDelay(float milliseconds);
    float DecayRatio() const { return decayRatio; }
    void SetDecayRatio(float ratio);  // 0..1
    float DryMix() const { return dryMix; }
    void SetDryMix(float mix);  // 0..1
    float WetMix() const { return wetMix; }
    void SetWetMix(float mix);  // 0..1

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    float delay = 500.0f;
    float decayRatio = 0.5f;
    float dryMix = 1.0f;
    float wetMix = 1.0f;
};
