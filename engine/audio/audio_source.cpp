/*
 * Plays one main clip and a pool of one-shots, each as a voice that either holds an OpenAL source
 * or, with none, runs on the module's clock. StartVoice sets a voice going in both cases; Prepare
 * gives it a source when it can be heard and a device opens. A silent voice keeps its position, so
 * SetVolume can later move it onto the device in mid-sound. A voice with a source is judged by the
 * state OpenAL reports. The filter and echo objects are shared by all voices of the component.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_echo_filter.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_module.h"
#include "engine/core/game_object.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>

AudioSource::~AudioSource() {
    // Find, unlike Get, does not create a module just to leave it; the flag is false once the
    // module has released this source.
    if (AudioModule* audio = registered ? AudioModule::Find() : nullptr) {
        ReleaseDevice(audio->HasDevice());
        audio->Unregister(*this);
    }
}

AudioModule& AudioSource::Audio() {
    AudioModule& audio = AudioModule::Get();
    if (!registered) {
        audio.Register(*this);
        registered = true;
    }
    return audio;
}

// The names are zeroed whether or not the objects are deleted: false is for a device that closes
// and takes them with it.
void AudioSource::ReleaseDevice(bool deleteObjects) {
    if (deleteObjects) {
        auto drop = [](Voice& v) {
            if (v.source) {
                alSourceStop(v.source);
                alDeleteSources(1, &v.source);
            }
        };
        drop(main);
        for (Voice& v : oneShots) drop(v);
        // A slot cannot be deleted while a source still sends to it, so the voices go first.
        if (echoSlot) alDeleteAuxiliaryEffectSlots(1, &echoSlot);
        if (echoEffect) alDeleteEffects(1, &echoEffect);
        if (directFilter) alDeleteFilters(1, &directFilter);
    }
    main.source = 0;
    for (Voice& v : oneShots) v.source = 0;
    echoSlot = echoEffect = directFilter = 0;
    registered = false;
}

void AudioSource::Prepare(Voice& voice) {
    AudioModule& audio = Audio();
    if (voice.source) return;
    // A voice nobody can hear does not open the device: with sound and music switched off the
    // game never opens it. It plays silently and moves onto the device once it is turned up.
    if (!audio.HasDevice() && volume * voice.volumeScale <= 0) return;
    if (!audio.OpenDevice()) return;
    alGenSources(1, &voice.source);
    // Relative to the listener at offset zero, a mono sound stays centred wherever the listener
    // moves.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0, 0, 0);
    ApplyFilters(voice);
}

void AudioSource::ApplyGainAndPitch(Voice& voice) const {
    if (!voice.source) return;
    // A one-shot's scale may exceed 1, but the product may not: 0.5 times 3 gives 1.
    alSourcef(voice.source, AL_GAIN, std::clamp(volume * voice.volumeScale, 0.0f, 1.0f));
    alSourcef(voice.source, AL_PITCH, pitch);
}

void AudioSource::ApplyFilters(Voice& voice) {
    AudioModule* audio = AudioModule::Find();
    if (!voice.source || !audio || !audio->HasEfx()) return;
    AudioLowPassFilter* lowPass = GetComponent<AudioLowPassFilter>();
    if (lowPass && !lowPass->IsActiveAndEnabled()) lowPass = nullptr;
    AudioEchoFilter* echo = GetComponent<AudioEchoFilter>();
    if (echo && !echo->IsActiveAndEnabled()) echo = nullptr;

    if (lowPass || echo) {
        if (!directFilter) alGenFilters(1, &directFilter);
        alFilteri(directFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alFilterf(directFilter, AL_LOWPASS_GAIN, echo ? echo->DryMix() : 1.0f);
        alFilterf(directFilter, AL_LOWPASS_GAINHF,
                  lowPass ? AudioLowPassFilter::HighFrequencyGain(lowPass->CutoffFrequency()) : 1.0f);
        // OpenAL copies the filter's settings as it is attached, so after a change each voice
        // needs it attached anew; the effect is loaded into its slot again below for the same
        // reason.
        alSourcei(voice.source, AL_DIRECT_FILTER, static_cast<ALint>(directFilter));
    } else {
        alSourcei(voice.source, AL_DIRECT_FILTER, AL_FILTER_NULL);
    }

    if (echo) {
        if (!echoEffect) alGenEffects(1, &echoEffect);
        if (!echoSlot) alGenAuxiliaryEffectSlots(1, &echoSlot);
        alEffecti(echoEffect, AL_EFFECT_TYPE, AL_EFFECT_ECHO);
        // EFX takes seconds: the default 500 ms becomes 0.5 and is cut to 0.207.
        alEffectf(echoEffect, AL_ECHO_DELAY, std::min(echo->Delay() / 1000.0f, AL_ECHO_MAX_DELAY));
        alEffectf(echoEffect, AL_ECHO_LRDELAY, 0.0f);
        alEffectf(echoEffect, AL_ECHO_FEEDBACK, echo->DecayRatio());
        alEffectf(echoEffect, AL_ECHO_DAMPING, 0.0f);
        alAuxiliaryEffectSloti(echoSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(echoEffect));
        alAuxiliaryEffectSlotf(echoSlot, AL_EFFECTSLOT_GAIN, echo->WetMix());
        // Send 0 carries the voice to the echo without a filter, so the low-pass acts on the
        // direct sound alone.
        alSource3i(voice.source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(echoSlot), 0, AL_FILTER_NULL);
    } else {
        alSource3i(voice.source, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
    }
}

void AudioSource::RefreshFilters() {
    ApplyFilters(main);
    for (Voice& v : oneShots) ApplyFilters(v);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    StopVoice(main);
    clip = std::move(value);
    pendingTime.reset();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    // Turning the volume up from zero may give silent voices a device source, which has to exist
    // before the gain is set.
    MoveOntoDevice(main, loop);
    for (Voice& v : oneShots) MoveOntoDevice(v, false);
    ApplyGainAndPitch(main);
    for (Voice& v : oneShots) ApplyGainAndPitch(v);
}

void AudioSource::MoveOntoDevice(Voice& voice, bool looping) {
    if (voice.source || !voice.playing || !voice.clip) return;
    Prepare(voice);
    if (!voice.source) return;
    PlayOnDevice(voice, static_cast<float>(voice.position), looping);
    // Pausing has an effect only on a source that is playing, so a paused voice is started first.
    if (voice.paused) alSourcePause(voice.source);
}

void AudioSource::PlayOnDevice(Voice& voice, float fromSeconds, bool looping) {
    // OpenAL refuses a new buffer on a source that is playing or paused.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(AudioModule::Get().BufferFor(*voice.clip)));
    alSourcei(voice.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    ApplyGainAndPitch(voice);
    alSourcePlay(voice.source);
    if (fromSeconds > 0) alSourcef(voice.source, AL_SEC_OFFSET, fromSeconds);
}

void AudioSource::SetPitch(float value) {
    pitch = std::max(value, 0.0f);
    ApplyGainAndPitch(main);
    for (Voice& v : oneShots) ApplyGainAndPitch(v);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (main.source) alSourcei(main.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

// The voice's own state is set even without a source, so that the clock can advance it and
// MoveOntoDevice can pick it up.
void AudioSource::StartVoice(Voice& voice, float fromSeconds, bool looping) {
    Prepare(voice);
    voice.startedOrder = ++startCounter;
    voice.playing = true;
    voice.paused = false;
    voice.position = fromSeconds;
    if (voice.source) PlayOnDevice(voice, fromSeconds, looping);
}

// The playing flag stays true when a device source runs out by itself, so there only the device's
// answer counts.
bool AudioSource::VoicePlaying(const Voice& voice) const {
    if (!voice.source) return voice.playing && !voice.paused;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioSource::StopVoice(Voice& voice) {
    voice.playing = voice.paused = false;
    voice.position = 0;
    if (voice.source) alSourceStop(voice.source);
}

void AudioSource::Play() {
    if (!clip) return;
    main.clip = clip;
    main.volumeScale = 1.0f;
    // A time set while stopped serves one start; the next Play begins at zero.
    float from = pendingTime.value_or(0.0f);
    pendingTime.reset();
    StartVoice(main, from, loop);
}

void AudioSource::Stop() {
    StopVoice(main);
    pendingTime.reset();
}

void AudioSource::Pause() {
    if (!VoicePlaying(main)) return;
    main.paused = true;
    if (main.source) alSourcePause(main.source);
}

void AudioSource::UnPause() {
    if (!main.paused) return;
    main.paused = false;
    if (main.source) alSourcePlay(main.source);
}

bool AudioSource::IsPlaying() const { return VoicePlaying(main); }

// A pending time wins, so SetTime on a stopped source reads back. A device source that ran out
// answers 0.
float AudioSource::Time() const {
    if (pendingTime) return *pendingTime;
    if (!main.source) return main.playing ? static_cast<float>(main.position) : 0.0f;
    ALint state = AL_STOPPED;
    alGetSourcei(main.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && state != AL_PAUSED) return 0.0f;
    ALfloat seconds = 0;
    alGetSourcef(main.source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->Length() : 0.0f;
    seconds = std::clamp(seconds, 0.0f, length);
    // A paused voice counts as running and is moved in place; for a stopped or finished one the
    // time is kept until the next Play.
    bool running = main.playing && (main.source ? IsPlaying() || main.paused : true);
    if (!running || main.clip != clip) {
        pendingTime = seconds;
        return;
    }
    main.position = seconds;
    if (main.source) alSourcef(main.source, AL_SEC_OFFSET, seconds);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    Voice* voice = nullptr;
    // Takes a finished voice first, then a new one up to MaxOneShotVoices, and last the voice
    // started longest ago, whose sound is cut off.
    for (Voice& v : oneShots)
        if (!VoicePlaying(v) && !v.paused) {
            voice = &v;
            break;
        }
    if (!voice && oneShots.size() < MaxOneShotVoices) voice = &oneShots.emplace_back();
    if (!voice)
        voice = &*std::min_element(oneShots.begin(), oneShots.end(),
                                   [](const Voice& a, const Voice& b) { return a.startedOrder < b.startedOrder; });
    voice->clip = std::move(oneShot);
    voice->volumeScale = std::max(volumeScale, 0.0f);
    StartVoice(*voice, 0.0f, false);
}

size_t AudioSource::PlayingOneShots() const {
    return static_cast<size_t>(
        std::count_if(oneShots.begin(), oneShots.end(), [this](const Voice& v) { return VoicePlaying(v); }));
}

void AudioSource::OnDisable() {
    StopVoice(main);
    for (Voice& v : oneShots) StopVoice(v);
}

void AudioSource::AdvanceSilently(float seconds) {
    auto advance = [this, seconds](Voice& v, bool looping) {
        if (v.source || !v.playing || v.paused || !v.clip) return;
        v.position += seconds * pitch;
        double length = v.clip->Length();
        if (v.position < length) return;
        // Past the end of a 2 s clip, 2.3 wraps to 0.3 when looping; otherwise the voice stops. A
        // clip of length 0 stops too, as fmod by zero gives no number.
        if (looping && length > 0)
            v.position = std::fmod(v.position, length);
        else
            StopVoice(v);
    };
    advance(main, loop);
    for (Voice& v : oneShots) advance(v, false);
}
