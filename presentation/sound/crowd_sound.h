// CrowdSound: the spectators of the played hill: two crowd loops and a loudspeaker voice that open
// up and swell as the jumper comes down the hill, five vuvuzelas that fade in and out at random,
// the applause after a landing and the cheer for one near the hill size. Heard only in the
// official competition modes and when the crowd setting is on. On the crowd object, whose
// children carry the other sources; the jump sound installer builds it for the played hill.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/states/jumper_types.h"

#include <array>
#include <vector>

class AudioLowPassFilter;
class AudioSource;
class ValuesMeter;

class CrowdSound : public Component {
public:
    static constexpr int VuvuzelaCount = 5;

    // The crowd object with its children "Crowd2", "Speaker1".."Speaker3", "Vuvuzela1".."Vuvuzela5",
    // "YeeHaw" and "Clap", their sources and filters, and this component on it.
    static CrowdSound* Build(ValuesMeter* jumper);

    // A landing at 0.98 of the hill size or beyond is cheered, unless it is a fall. Distances are
    // measured in whole centimetres, so the comparison is made in them.
    static bool Cheers(float distance, LandingType landing, int hillSize);

    void Start() override;
    void Update() override;

    void PlayClap();
    void PlayYeeHaw();
    // The swell follows this jumper; without one the crowd keeps its level and its fades.
    void SetJumper(ValuesMeter* jumper);
    // A vuvuzela ramps to its own volume, or to silence while it plays on, over 1.5..2.5 s.
    void FadeIn(size_t index);
    void FadeOut(size_t index);
    bool FadedIn(size_t index) const { return audioSourcesStatus[index]; }
    AudioSource* Vuvuzela(size_t index) const { return audioSources[index]; }
    float VuvuzelaVolume(size_t index) const { return volumes[index]; }

    bool SoundsTurnedOff() const { return soundsTurnedOff; }
    AudioSource* Loop(size_t index) const { return loops[index]; }
    AudioSource* Speaker() const { return speaker; }

private:
    struct Ramp {
        size_t vuvuzela;
        float from, to, duration;
        float elapsed = 0;
        bool finished = false;
    };

    bool Heard() const { return CROWD_ONb && !soundsTurnedOff; }
    AudioSource* SourceOf(const char* child) const;
    void Initialise();
    void StartRamp(size_t index, float to);
    void RunRamps();

    std::array<AudioSource*, 2> loops{};
    std::array<AudioLowPassFilter*, 2> loopFilters{};
    AudioSource* speaker = nullptr;
    AudioLowPassFilter* speakerFilter = nullptr;
    std::array<AudioSource*, VuvuzelaCount> audioSources{};
    std::array<AudioLowPassFilter*, VuvuzelaCount> vuvuzelaFilters{};
    std::array<float, VuvuzelaCount> cutOffFrequencies{};
    std::array<float, VuvuzelaCount> volumes{};
    std::array<bool, VuvuzelaCount> audioSourcesStatus{};
    std::vector<Ramp> ramps;
    float cutOffFrequency = 1000;
    bool CROWD_ONb = false;
    bool soundsTurnedOff = false;
    Ref<ValuesMeter> VM;

    static constexpr float maximumVolume = 0.45f;
    static constexpr float maxSpeakerVolume = 0.33f;
};
