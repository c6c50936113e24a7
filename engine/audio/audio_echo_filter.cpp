/*
 * Each setter clamps its value, stores it and has the audio sources on the same object reapply
 * their filters, so a change reaches voices already on the device. Enabling and disabling take the
 * same route, since a source ignores a filter that is not active.
 */
#include "engine/audio/audio_echo_filter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

#include <algorithm>

void AudioEchoFilter::SetDelay(float milliseconds) {
    delay = std::clamp(milliseconds, 10.0f, 5000.0f);
    Changed();
}

void AudioEchoFilter::SetDecayRatio(float ratio) {
    decayRatio = std::clamp(ratio, 0.0f, 1.0f);
    Changed();
}

void AudioEchoFilter::SetDryMix(float mix) {
    dryMix = std::clamp(mix, 0.0f, 1.0f);
    Changed();
}

void AudioEchoFilter::SetWetMix(float mix) {
    wetMix = std::clamp(mix, 0.0f, 1.0f);
    Changed();
}

void AudioEchoFilter::Changed() {
    for (AudioSource* source : GetGameObject().GetComponents<AudioSource>()) source->RefreshFilters();
}

void AudioEchoFilter::OnEnable() { Changed(); }
void AudioEchoFilter::OnDisable() { Changed(); }
