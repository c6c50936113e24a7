// SoundPlayer: the pool of interface sound voices on the persistent object "UISounds": every
// audio source of its object is a voice, and a sound takes the first free one or is dropped when
// all are busy. Clips are loaded once by resource path and kept for the whole run. One per
// process: a second one removes its object at once. The Jukebox and SFXSounds play through it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClip;
class AudioSource;

class SoundPlayer : public Component {
public:
    static SoundPlayer* Instance() { return instance.Get(); }
    static void Reset() { instance = nullptr; }

    void Awake() override;
    void Start() override;

    void PlaySound(std::string_view name);
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    // Every voice's volume; the setting is read again too.
    void SetVolume(float vol);
    void ChangeSFXState();

private:
    std::vector<AudioSource*> audioSources;
    bool SFX_ON = false;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> soundsLoaded;
    static inline Ref<SoundPlayer> instance;
};
