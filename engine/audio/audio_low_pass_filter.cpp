/*
 * Clamps the cut-off and, when it changes or the filter is switched on or off, has the sources on
 * the same object reapply their filters, which read the gain computed here.
 */
#include "engine/audio/audio_low_pass_filter.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

namespace {

void RefreshSources(Component& filter) {
    for (AudioSource* source : filter.GetGameObject().GetComponents<AudioSource>()) source->RefreshFilters();
}

}  // namespace

void AudioLowPassFilter::SetCutoffFrequency(float hertz) {
    // The crowd sets its cut-offs every frame, mostly to the values they hold.
    const float cutoff = std::clamp(hertz, 10.0f, 22000.0f);
    if (cutoff == cutoffFrequency) return;
    cutoffFrequency = cutoff;
    RefreshSources(*this);
}

// At 5000 Hz the ratio is 1 and the gain 1/sqrt(2), about 0.71; at 22000 Hz it is about 0.98.
float AudioLowPassFilter::HighFrequencyGain(float cutoffHertz) {
    float ratio = 5000.0f / std::max(cutoffHertz, 1.0f);
    return std::clamp(1.0f / std::sqrt(1.0f + ratio * ratio), 0.0f, 1.0f);
}

void AudioLowPassFilter::OnEnable() { RefreshSources(*this); }
void AudioLowPassFilter::OnDisable() { RefreshSources(*this); }
