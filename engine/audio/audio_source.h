// AudioSource: plays clips on a game object: one main voice (clip, volume, pitch, loop, playback
// position, play/stop/pause) and a small pool of extra voices for PlayOneShot, so that short
// sounds overlap instead of cutting each other off. An object may carry several sources, each a
// voice of its own. The AudioLowPassFilter and AudioEchoFilter on the same object shape what
// every voice of its sources sounds like. All sources are heard as 2D sounds (no position).
#pragma once

#include "engine/core/component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AudioClip;
class AudioModule;

class AudioSource : public Component {
public:
    static constexpr size_t MaxOneShotVoices = 8;

    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    // Stops the main voice.
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    void SetVolume(float value);  // 0..1
    float Pitch() const { return pitch; }
    // Playback speed: 2 plays an octave higher and twice as fast.
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    // Playback position of the main voice in seconds. Set while stopped, it is where the next
    // Play starts.
    float Time() const;
    void SetTime(float seconds);

    // Starts the clip from the beginning (or from a position set since the last play).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;

    // Plays `oneShot` once on a free voice of the pool, at volume x `volumeScale`; when all are
    // busy the one started longest ago gives way.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Voices of the pool now sounding.
    size_t PlayingOneShots() const;

    // Re-reads the filters on this object; the filter components call it when they change.
    void RefreshFilters();

    void OnDisable() override;

private:
    friend class AudioModule;
    struct Voice {
        uint32_t source = 0;  // device source, 0 while it plays silently
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        uint64_t startedOrder = 0;
        // Silent playback (no device, or not yet heard).
        double position = 0;
        bool playing = false;
        bool paused = false;
    };

    AudioModule& Audio();
    void Prepare(Voice& voice);
    void ApplyGainAndPitch(Voice& voice) const;
    void ApplyFilters(Voice& voice);
    void StartVoice(Voice& voice, float fromSeconds, bool looping);
    // A voice started silently that has become audible goes on playing on the device.
    void MoveOntoDevice(Voice& voice, bool looping);
    // Plays the voice's clip on its device source from `fromSeconds`.
    void PlayOnDevice(Voice& voice, float fromSeconds, bool looping);
    bool VoicePlaying(const Voice& voice) const;
    void StopVoice(Voice& voice);
    void AdvanceSilently(float seconds);
    // The device is going away: forget (or, when `deleteObjects`, free) what was made on it.
    void ReleaseDevice(bool deleteObjects);

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    std::optional<float> pendingTime;
    Voice main;
    std::vector<Voice> oneShots;
    uint64_t startCounter = 0;
    bool registered = false;
    // EFX objects shared by this source's voices.
    uint32_t directFilter = 0;
    uint32_t echoEffect = 0;
    uint32_t echoSlot = 0;
};
