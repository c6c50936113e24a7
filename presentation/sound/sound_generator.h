// SoundGenerator: the player's jumper's own sound: one looping ground sound (the skis on the ice of
// the in-run or the snow of the landing slope) switched by the jumper's state, pitched by the
// speed and heard only while the skis are on the ground; the rush of air, always playing, pitched
// and raised by the speed and the wind; and a channel for single sounds (the take-off). Its three
// audio sources are those of its own object, in that order. The jump sound installer puts it on
// the player's jumper and hands it the state changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/states/state.h"

#include <array>
#include <memory>

class AudioClip;
class AudioSource;
class ValuesMeter;

class SoundGenerator : public Component {
public:
    static constexpr const char* InRunClip = "Sounds/InRun";
    static constexpr const char* FlyingClip = "Sounds/Flying";
    static constexpr const char* LandingClip = "Sounds/Landing";
    static constexpr const char* TakeOffClip = "Sounds/Bounce";

    // The ground sound's pitch and volume at `speed` m/s, and the wind sound's with the wind at
    // `windSpeed` m/s.
    static float GroundPitch(float speed, float pitchModifier) { return 0.9f + speed * pitchModifier; }
    static float GroundVolume(float speed, float volumeMultiplier) { return speed / 20 * volumeMultiplier; }
    static float WindPitch(float speed) { return 0.9f + speed * PitchVelocityModifierWind; }
    static float WindVolume(float speed, float windSpeed) {
        return speed * VolumeMultiplierWind + windSpeed / 10 + 0.05f;
    }

    // The body whose speed and height the sound follows; set before the first frame.
    void SetJumper(ValuesMeter* meter);

    void Awake() override;
    void Update() override;

    void SwitchSound(State jumpPhase);

    AudioSource& Source(size_t index) const { return *audioSources[index]; }
    float VolumeMultiplier() const { return volumeMultiplier; }
    float PitchVelocityModifier() const { return pitchVelocityModifier; }
    bool Audible() const { return SFX_ON == 1 && !muted; }

private:
    static constexpr float PitchVelocityModifierWind = 0.01f;
    static constexpr float VolumeMultiplierWind = 0.01f;

    void Silence();
    void RestartGround(size_t clip, float volume, float pitchModifier);

    std::array<AudioSource*, 3> audioSources{};
    std::array<std::shared_ptr<AudioClip>, 3> SoundClips;
    std::shared_ptr<AudioClip> BounceClip;
    bool muted = false;
    int SFX_ON = 0;
    Ref<ValuesMeter> VM;
    float volumeMultiplier = 0.6f;
    float pitchVelocityModifier = 0.05f;
};
