/*
 * Owns the OpenAL device and context, the master volume and one buffer per clip id, which the
 * sources registered here share. When OpenDevice fails, the output becomes NONE and later calls
 * answer false at once. Each frame BeginFrame hands the unscaled time to the registered sources,
 * which move on their voices that have no device source. The destructor lets go of the sources
 * first, then the buffers, the context and the device.
 */
#include "engine/audio/audio_module.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>

namespace {

ALCdevice* Device(void* p) { return static_cast<ALCdevice*>(p); }

}  // namespace

AudioModule::AudioModule(AudioOutput requested, int loopbackFrequency) : output(requested) {
    // A loopback device opens at once, so that Render has one to mix from; a sound card waits for
    // OpenDevice.
    if (output == AudioOutput::LOOPBACK) {
        frequency = loopbackFrequency;
        OpenDevice();
    }
}

bool AudioModule::OpenDevice() {
    if (device || output == AudioOutput::NONE) return device != nullptr;
    ALCdevice* dev = nullptr;
    std::vector<ALCint> attributes;
    if (output == AudioOutput::LOOPBACK) {
        dev = alcLoopbackOpenDeviceSOFT(nullptr);
        // Render hands out float stereo, so a loopback device that cannot mix that at this rate
        // counts as none.
        if (dev && !alcIsRenderFormatSupportedSOFT(dev, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
            alcCloseDevice(dev);
            dev = nullptr;
        }
        attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   frequency};
    } else {
        dev = alcOpenDevice(nullptr);
    }
    if (!dev) {
        Log::Warning("NO SOUND DEVICE: PLAYING SILENTLY");
        output = AudioOutput::NONE;
        return false;
    }
    bool hasEfx = alcIsExtensionPresent(dev, "ALC_EXT_EFX") == ALC_TRUE;
    if (hasEfx) attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 2});
    // OpenAL reads the attributes as pairs up to a closing zero, so this comes after the last
    // pair.
    attributes.push_back(0);
    ALCcontext* ctx = alcCreateContext(dev, attributes.data());
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        Log::Warning("SOUND DEVICE REFUSED A CONTEXT: PLAYING SILENTLY");
        output = AudioOutput::NONE;
        return false;
    }
    device = dev;
    context = ctx;
    efx = hasEfx;
    // The card may run at its own rate, which Frequency() then reports; a loopback keeps the rate
    // it was asked for.
    if (output == AudioOutput::DEVICE) {
        ALCint rate = 0;
        alcGetIntegerv(dev, ALC_FREQUENCY, 1, &rate);
        if (rate > 0) frequency = rate;
    }
    // Every sound of the game is heard the same from anywhere: no distance fall-off.
    alDistanceModel(AL_NONE);
    // SetMasterVolume may have run while no device was open, when it only stores the value.
    alListenerf(AL_GAIN, masterVolume);
    return true;
}

AudioModule::~AudioModule() {
    // Clears the sources' object names and their registered flag, so that one destroyed later does
    // not try to unregister from a module that is gone.
    for (AudioSource* source : sources) source->ReleaseDevice(false);
    sources.clear();
    if (!device) return;
    for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(Device(device));
}

AudioModule& AudioModule::Get() {
    Engine& engine = Engine::Current();
    if (auto* existing = engine.GetModule<AudioModule>()) return *existing;
    return *engine.AddModule<AudioModule>(engine.Headless() ? AudioOutput::NONE : AudioOutput::DEVICE);
}

AudioModule* AudioModule::Find() { return Engine::Exists() ? Engine::Current().GetModule<AudioModule>() : nullptr; }

std::vector<float> AudioModule::Render(int frames) {
    if (output != AudioOutput::LOOPBACK || frames <= 0) return {};
    // Two floats per frame: 512 frames give 1024 values.
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(Device(device), mix.data(), frames);
    return mix;
}

void AudioModule::SetMasterVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (device) alListenerf(AL_GAIN, masterVolume);
}

void AudioModule::BeginFrame() {
    float seconds = Time::UnscaledDeltaTime();
    for (AudioSource* source : sources) source->AdvanceSilently(seconds);
}

// Answers 0 without a device. The first call for a clip asks for its samples, which decodes an OGG
// clip; later calls find the buffer by id.
uint32_t AudioModule::BufferFor(const AudioClip& clip) {
    if (!device) return 0;
    if (auto it = buffers.find(clip.Id()); it != buffers.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.Pcm().data(),
                 static_cast<ALsizei>(clip.Pcm().size() * sizeof(int16_t)), clip.Frequency());
    buffers[clip.Id()] = buffer;
    return buffer;
}

void AudioModule::ForgetClip(uint64_t clipId) {
    auto it = buffers.find(clipId);
    if (it == buffers.end()) return;
    if (device) alDeleteBuffers(1, &it->second);
    buffers.erase(it);
}

void AudioModule::Register(AudioSource& source) {
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.push_back(&source);
}

void AudioModule::Unregister(AudioSource& source) { std::erase(sources, &source); }
