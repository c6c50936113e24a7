/*
 * Plays interface sounds on the audio sources of its own object. Awake settles which player is the
 * one instance, and Start registers it with the Jukebox and collects its voices. Playing by name
 * goes through the clip cache to playing by clip, which takes the first idle voice.
 */
#include "presentation/sound/sound_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "presentation/sound/jukebox.h"

void SoundPlayer::Awake() {
    if (instance && instance.Get() != this) {
        Destroy(&GetGameObject());
        return;
    }
    instance = this;
}

void SoundPlayer::Start() {
    // Keeps a rejected second player from taking the first one's place in the Jukebox.
    if (instance.Get() != this) return;
    soundsLoaded.clear();
    Jukebox::PassPlayer(this);
    audioSources = GetGameObject().GetComponents<AudioSource>();
    // Must run before the next step, which chooses the volume by SFX_ON.
    ChangeSFXState();
    // Every voice at the volume the settings give the interface sounds.
    SetVolume(SFX_ON ? Settings::UiSoundsVolume : 0.0f);
}

void SoundPlayer::ChangeSFXState() { SFX_ON = GlobalVariables::GetSettings(SettingsType::SFX_ON) == 1; }

void SoundPlayer::SetVolume(float vol) {
    for (AudioSource* source : audioSources) source->SetVolume(vol);
    ChangeSFXState();
}

void SoundPlayer::PlaySound(std::string_view name) {
    if (!SFX_ON) return;
    auto found = soundsLoaded.find(name);
    // A missing resource is remembered as empty and plays silently.
    if (found == soundsLoaded.end()) found = soundsLoaded.emplace(std::string(name), AudioClip::Load(name)).first;
    PlaySound(found->second);
}

void SoundPlayer::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!SFX_ON) return;
    for (AudioSource* source : audioSources) {
        if (source->IsPlaying()) continue;
        source->SetClip(clip);
        source->Play();
        return;
    }
}
