/*
 * Plays the current set's tracks in shuffled order through one audio source. Update polls that
 * source and asks for the next track once it has stopped, while ChangeTracksSet asks at once.
 * Either way PlayNextTrack starts a ChangeTrack coroutine, which fades out if needed, draws an
 * index, swaps the clip and fades in. Awake has to claim the instance and set the draw before
 * Start builds the sets.
 */
#include "presentation/sound/background_music.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/settings/global_variables.h"

#include <algorithm>
#include <cmath>

namespace {

size_t UniformPosition(size_t count) {
    const auto position = static_cast<size_t>(CommonFunctions::RandomRange(0, static_cast<float>(count)));
    // Guards against a draw equal to count. The count must be at least 1, or count - 1 would wrap
    // round to a huge value.
    return std::min(position, count - 1);
}

void Refill(std::vector<int>& indexes, size_t count) {
    indexes.clear();
    for (size_t i = 0; i < count; ++i) indexes.push_back(static_cast<int>(i));
}

}  // namespace

SoundtrackSet SoundtrackSet::Load(int id, std::vector<std::string> names) {
    SoundtrackSet set;
    set.id = id;
    for (const std::string& name : names) set.clips.push_back(AudioClip::Load(name));
    // Moved only after the loop has read the names. Clips and names keep the same order, so one
    // index serves both.
    set.clipsNames = std::move(names);
    Refill(set.indexesAvailable, set.clipsNames.size());
    return set;
}

int SoundtrackSet::GetRandomIndex(const std::function<size_t(size_t)>& drawPosition) {
    if (indexesAvailable.empty()) Refill(indexesAvailable, clipsNames.size());
    // Still empty after a refill means a set without tracks. The 0 is then no valid index;
    // ChangeTrack avoids it by skipping sets without clips.
    if (indexesAvailable.empty()) return 0;
    size_t position = drawPosition(indexesAvailable.size());
    // Matters just after a refill, as later in a cycle the current index is already erased. With
    // three tracks, six draws all hit the same one about once in 729 cycles.
    for (int again = 0; again < 5 && indexesAvailable[position] == currentClipIndex; ++again)
        position = drawPosition(indexesAvailable.size());
    currentClipIndex = indexesAvailable[position];
    indexesAvailable.erase(indexesAvailable.begin() + static_cast<std::ptrdiff_t>(position));
    return currentClipIndex;
}

std::vector<SoundtrackSet> BGSoundScript::BuildSets() {
    std::vector<SoundtrackSet> built;
    built.push_back(SoundtrackSet::Load(
        HomeSet, {"Soundtrack/home/Chillin-with-My-Puzzles", "Soundtrack/home/Dreaming-of-the-8-Bit-Days - edit",
                  "Soundtrack/home/Rubiks-Dodecahedron - edit"}));
    built.push_back(SoundtrackSet::Load(
        CreatorSet, {"Soundtrack/creator/Electric-Raindrops - edit", "Soundtrack/creator/Mellow-Puzzler - edit"}));
    return built;
}

void BGSoundScript::Awake() {
    if (instance && instance.Get() != this) {
        Destroy(&GetGameObject());
        return;
    }
    instance = this;
    draw = UniformPosition;
}

void BGSoundScript::Start() {
    // Stops a duplicate whose Start still runs after Awake asked for its removal.
    if (instance.Get() != this) return;
    sets = BuildSets();
    AS = GetComponent<AudioSource>();
    if (AS) AS->SetLoop(false);
    // No set has the id -1, so the equality check in ChangeTracksSet lets the first set through.
    currentSetID = -1;
    ChangeTracksSet(HomeSet);
}

const SoundtrackSet* BGSoundScript::CurrentSet() const {
    for (const SoundtrackSet& set : sets)
        if (set.id == currentSetID) return &set;
    return nullptr;
}

void BGSoundScript::ChangeTracksSet(int set) {
    if (set == currentSetID) return;
    currentSetID = set;
    PlayNextTrack();
}

void BGSoundScript::Update() {
    elapsed += Time::DeltaTime();
    if (elapsed < interval) return;
    // Keeps the overshoot: 3.2 s leaves 0.2 s towards the next poll.
    elapsed = std::fmod(elapsed, static_cast<float>(interval));
    // The tracks do not loop: each is followed by the next.
    if (AS && !AS->IsPlaying()) PlayNextTrack();
}

void BGSoundScript::PlayNextTrack() {
    if (!AS) return;
    // Ends a change or fade still under way, which would otherwise compete with the new one for
    // the clip and volume.
    StopAllCoroutines();
    StartCoroutine(ChangeTrack(!AS->IsPlaying()));
}

Routine BGSoundScript::ChangeTrack(bool instant) {
    if (!instant) {
        StartCoroutine(ChangeVolume(AS->Volume(), 0, fadeOutDuration));
        co_await WaitForSecondsRealtime(1.5);
    } else {
        co_await WaitForSecondsRealtime(0.75);
    }
    for (SoundtrackSet& set : sets) {
        if (set.id != currentSetID || set.clips.empty()) continue;
        const int next = set.GetRandomIndex(draw);
        AS->Stop();
        AS->SetClip(set.clips[static_cast<size_t>(next)]);
        AS->Play();
        if (!AS->IsPlaying()) AS->Play();
        StartCoroutine(FadeIn());
    }
}

Routine BGSoundScript::FadeIn() {
    const float target = GlobalVariables::GetSettings(SettingsType::MUSIC_ON) == 1 ? maximumVolume : 0.0f;
    co_await ChangeVolume(AS->Volume(), target, fadeInDuration);
}

// Moves linearly, from 0.7 to 0 over 0.5 s passing 0.35 at 0.25 s. The loop ends short of the
// target, so the last line sets it exactly. A stopped source keeps its volume.
Routine BGSoundScript::ChangeVolume(float from, float to, float duration) {
    for (float t = 0; t < duration; t += Time::DeltaTime()) {
        if (AS->IsPlaying()) AS->SetVolume(from + (to - from) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await NextFrame();
    }
    if (AS->IsPlaying()) AS->SetVolume(to);
}
