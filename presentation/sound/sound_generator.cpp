/*
 * Turns the jumper's state and speed into sound on three sources: 0 for the ground, 1 for the air,
 * 2 for single sounds. Awake decides once whether the jumper is audible and, if so, creates the
 * sources and starts the two loops. SwitchSound then picks the ground clip with its volume and
 * pitch factors, and Update applies those factors to the current speed in every frame.
 */
#include "presentation/sound/sound_generator.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/values_meter.h"
#include "jumper/wind/wind_generator.h"

void SoundGenerator::Awake() {
    muted = GlobalVariables::CompareScene(ScenesNumeration::CreatorScene);
    // A changed setting is heard from the next play scene on.
    SFX_ON = GlobalVariables::GetSettings(SettingsType::SFX_ON);
    // With the sound effects off the jumper gets no audio sources at all, so nothing of the
    // device is taken for it.
    if (!Audible()) return;
    for (AudioSource*& source : audioSources) source = GetGameObject().AddComponent<AudioSource>();
    SoundClips = {AudioClip::Load(InRunClip), AudioClip::Load(FlyingClip), AudioClip::Load(LandingClip)};
    BounceClip = AudioClip::Load(TakeOffClip);
    // Only the in-run and flying clips start here as loops; the landing clip waits for
    // RestartGround, and source 2 stays unlooped for the take-off.
    for (size_t i = 0; i < 2; ++i) {
        audioSources[i]->SetClip(SoundClips[i]);
        audioSources[i]->SetLoop(true);
        audioSources[i]->Play();
    }
}

void SoundGenerator::SetJumper(ValuesMeter* meter) { VM = meter; }

void SoundGenerator::Silence() {
    for (AudioSource* source : audioSources)
        if (source) source->SetVolume(0);
}

void SoundGenerator::RestartGround(size_t clip, float volume, float pitchModifier) {
    audioSources[0]->SetClip(SoundClips[clip]);
    audioSources[0]->Play();
    volumeMultiplier = volume;
    pitchVelocityModifier = pitchModifier;
}

void SoundGenerator::SwitchSound(State jumpPhase) {
    // An inaudible jumper has null sources, so this check must come before any use of them.
    if (!Audible()) return;
    switch (jumpPhase) {
    case State::STATE_SLIDE: RestartGround(0, 1.0f, 0.8f); break;
    case State::STATE_INAIR: audioSources[0]->Stop(); break;
    case State::STATE_BOUNCE:
        audioSources[0]->Stop();
        audioSources[2]->SetVolume(0.4f);
        audioSources[2]->SetClip(BounceClip);
        audioSources[2]->Play();
        break;
    case State::STATE_LANDED: RestartGround(2, 0.8f, 0.1f); break;
    default: break;
    }
}

void SoundGenerator::Update() {
    if (!Audible()) {
        Silence();
        return;
    }
    const ValuesMeter* meter = VM.Get();
    const float v = meter ? meter->GetVelocity() : 0.0f;
    if (meter && meter->IsTouchingTheGroundOrTrack()) {
        audioSources[0]->SetPitch(GroundPitch(v, pitchVelocityModifier));
        audioSources[0]->SetVolume(GroundVolume(v, volumeMultiplier));
    } else {
        audioSources[0]->SetVolume(0);
    }
    const float wind = HillOpened::wind ? HillOpened::wind->GetWindAmplitude() : 0.0f;
    // At 25 m/s with a wind amplitude of 2, the pitch is 0.9 + 0.25 = 1.15 and the volume 0.25 +
    // 0.2 + 0.05 = 0.5.
    audioSources[1]->SetPitch(WindPitch(v));
    audioSources[1]->SetVolume(WindVolume(v, wind));
}
