// AudioModule: the engine module behind the audio components. It opens the sound device
// (OpenAL Soft) when the first sound starts, so a game whose sound and music are switched off
// never opens one; or OpenAL Soft's loopback device for tests that measure what would be heard; or
// nothing at all in headless runs, where sources still keep their playback state and position
// against the clock so that game logic sees the same answers. Filters need the device's EFX
// extension; without it sources play unfiltered.
#pragma once

#include "engine/core/engine.h"

#include <cstdint>
#include <map>
#include <vector>

class AudioClip;
class AudioSource;

enum class AudioOutput { NONE, DEVICE, LOOPBACK };

class AudioModule : public EngineModule {
public:
    // DEVICE falls back to NONE (with a logged warning) when no device opens at the first sound.
    explicit AudioModule(AudioOutput output = AudioOutput::DEVICE, int loopbackFrequency = 44100);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    // The running engine's audio, added on first use: silent when the engine is headless.
    static AudioModule& Get();
    // Never creates it.
    static AudioModule* Find();

    AudioOutput Output() const { return output; }
    // Whether a device (the sound card's or the loopback) is open now.
    bool HasDevice() const { return device != nullptr; }
    bool HasEfx() const { return efx; }
    int Frequency() const { return frequency; }

    // Loopback only: mixes the next `frames` sample frames of everything playing, interleaved
    // stereo in -1..1. Empty for the other outputs.
    std::vector<float> Render(int frames);

    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);

    // Advances silent playback by the frame's unscaled time.
    void BeginFrame() override;

    // Used by the audio components. OpenDevice opens the sound device on the first call and
    // answers whether one is open.
    bool OpenDevice();
    uint32_t BufferFor(const AudioClip& clip);
    void ForgetClip(uint64_t clipId);
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

private:
    AudioOutput output;
    int frequency = 44100;
    bool efx = false;
    float masterVolume = 1.0f;
    void* device = nullptr;                // ALCdevice
    void* context = nullptr;               // ALCcontext
    std::map<uint64_t, uint32_t> buffers;  // clip id -> device buffer
    std::vector<AudioSource*> sources;
};
