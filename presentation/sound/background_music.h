// Area presentation/sound: the sound of the jump and of the crowd, the music and the interface sounds.
// The game's music: BGSoundScript on the persistent object "GameMusic" plays the tracks of the
// current set (the home set, or the hill creator's) one after another in a shuffle without
// repeats, fading between them; with music off the tracks run on at volume 0, so that switching it
// on is heard at once. One per process: a second one removes its object at once. The home scene's
// music hook chooses the home set.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
class AudioSource;

struct SoundtrackSet {
    int id = 0;
    int currentClipIndex = 0;
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::vector<std::string> clipsNames;
    std::vector<int> indexesAvailable;

    static SoundtrackSet Load(int id, std::vector<std::string> names);
    // The next track: every track once per cycle; the first of a new cycle avoids the one just
    // played unless six draws all hit it. `draw(n)` picks a position from 0 to n-1.
    int GetRandomIndex(const std::function<size_t(size_t)>& draw);
};

class BGSoundScript : public Component {
public:
    static constexpr float maximumVolume = 0.7f;
    static constexpr float fadeInDuration = 0.1f;
    static constexpr float fadeOutDuration = 0.5f;
    static constexpr int interval = 3;
    static constexpr int HomeSet = 0;
    static constexpr int CreatorSet = 1;

    static BGSoundScript* Instance() { return instance.Get(); }
    static void Reset() { instance = nullptr; }
    // The built-in sets: home (0) and hill creator (1).
    static std::vector<SoundtrackSet> BuildSets();

    void Awake() override;
    void Start() override;
    void Update() override;

    void ChangeTracksSet(int set);
    void PlayNextTrack();

    int CurrentSetID() const { return currentSetID; }
    const SoundtrackSet* CurrentSet() const;
    // Draws the shuffle's positions; tests give a scripted one.
    std::function<size_t(size_t)> draw;

private:
    Routine ChangeTrack(bool instant);
    Routine ChangeVolume(float from, float to, float duration);
    Routine FadeIn();

    AudioSource* AS = nullptr;
    std::vector<SoundtrackSet> sets;
    int currentSetID = -1;
    float elapsed = 0;
    static inline Ref<BGSoundScript> instance;
};
