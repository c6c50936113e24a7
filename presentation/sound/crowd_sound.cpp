/*
 * Builds the crowd's sources and, once started, drives their volumes and low-pass filters each
 * frame from the jumper's sound scaler. Start finds the children by the names Build gave them, and
 * Initialise draws the random levels that Update works from. Update also rolls for vuvuzela fades,
 * which FadeIn and FadeOut pass to StartRamp and RunRamps carries out over later frames. A
 * vuvuzela's entry in audioSourcesStatus stays true from its fade-in until a fade-out has fully
 * ended.
 */
#include "presentation/sound/crowd_sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_echo_filter.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/settings/global_variables.h"
#include "jumper/physics/values_meter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float OpenCutOff = 5000;

AudioSource* AddSource(GameObject& object, const std::string& clip, bool loop, bool filtered) {
    auto* source = object.AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load(clip));
    source->SetLoop(loop);
    // Sits on the same object as the source, where Start looks for it.
    if (filtered) object.AddComponent<AudioLowPassFilter>();
    return source;
}

// A whole number drawn uniformly from `from` to `to`.
float Whole(int from, int to) {
    // Flooring a draw up to to + 1 gives each whole number an equal share, and the minimum catches
    // a draw of exactly to + 1. For 0 to 4, 3.7 gives 3 and 5.0 gives 4.
    return std::min(static_cast<float>(to),
                    std::floor(CommonFunctions::RandomRange(static_cast<float>(from), static_cast<float>(to + 1))));
}

size_t AnyVuvuzela() { return static_cast<size_t>(Whole(0, CrowdSound::VuvuzelaCount - 1)); }

}  // namespace

CrowdSound* CrowdSound::Build(ValuesMeter* jumper) {
    GameObject* crowd = GameObject::Create("Crowd");
    AddSource(*crowd, "Sounds/Crowd", true, true);
    AddSource(*GameObject::Create("Crowd2", crowd), "Sounds/Crowd2", true, true);
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "Speaker" + std::to_string(i);
        AddSource(*GameObject::Create(name, crowd), "Sounds/" + name, true, true);
    }
    for (int i = 1; i <= VuvuzelaCount; ++i) {
        GameObject* vuvuzela = GameObject::Create("Vuvuzela" + std::to_string(i), crowd);
        AddSource(*vuvuzela, "Sounds/Vuvuzela", true, true);
        vuvuzela->AddComponent<AudioEchoFilter>();
    }
    AddSource(*GameObject::Create("YeeHaw", crowd), "Sounds/YeeHaw", false, false);
    AddSource(*GameObject::Create("Clap", crowd), "Sounds/Clap", false, false);
    auto* sound = crowd->AddComponent<CrowdSound>();
    sound->VM = jumper;
    return sound;
}

bool CrowdSound::Cheers(float distance, LandingType landing, int hillSize) {
    // For hill size 140 the limit is 98 * 140 = 13720 cm, so 137.2 m is cheered and 137.19 m is
    // not. Rounding removes the float error that could put 137.2 * 100 just below the limit.
    return landing != LandingType::FALL && std::lround(distance * 100) >= 98L * hillSize;
}

AudioSource* CrowdSound::SourceOf(const char* child) const {
    GameObject* object = GetGameObject().FindChild(child);
    return object ? object->GetComponent<AudioSource>() : nullptr;
}

void CrowdSound::Start() {
    loops = {GetComponent<AudioSource>(), SourceOf("Crowd2")};
    const int pick = static_cast<int>(CommonFunctions::RandomRange(1, 4));
    speaker = SourceOf(pick <= 2 ? "Speaker1" : pick == 3 ? "Speaker2" : "Speaker3");
    // Leaving early, here or in the vuvuzela loop, keeps CROWD_ONb false. Heard() then stays false
    // and Update returns before it touches a null source, so the flag may only be set once the
    // sources are found.
    if (!VM || !speaker || !loops[0] || !loops[1]) return;
    for (size_t i = 0; i < 2; ++i) loopFilters[i] = loops[i]->GetComponent<AudioLowPassFilter>();
    speakerFilter = speaker->GetComponent<AudioLowPassFilter>();
    for (size_t i = 0; i < VuvuzelaCount; ++i) {
        audioSources[i] = SourceOf(("Vuvuzela" + std::to_string(i + 1)).c_str());
        if (!audioSources[i]) return;
        vuvuzelaFilters[i] = audioSources[i]->GetComponent<AudioLowPassFilter>();
    }

    // A changed setting is heard from the next play scene on.
    CROWD_ONb = GlobalVariables::GetSettings(SettingsType::CROWD_SOUND) == 1;
    const auto* game = GameModeManager::GameModel.get();
    // Without a game model the crowd counts as turned off.
    soundsTurnedOff = !game || !game->IsGameModeOfficial();
    const std::array<AudioSource*, 3> voices = {loops[0], loops[1], speaker};
    // A crowd that is not heard does not start its loops, so that nothing plays silently.
    if (Heard()) {
        for (AudioSource* source : voices) {
            const float length = source->Clip() ? source->Clip()->Length() : 0.0f;
            // Starts each voice somewhere in the first 80% of its clip, for a 100 s clip between 0
            // and 80 s. A missing clip has length 0 and starts at 0.
            source->SetTime(CommonFunctions::RandomRange(0, 0.8f) * length);
            source->Play();
        }
    } else {
        for (AudioSource* source : audioSources) source->SetVolume(0);
        for (AudioSource* source : voices) source->SetVolume(0);
        if (AudioSource* cheer = SourceOf("YeeHaw")) cheer->SetVolume(0);
    }
    Initialise();
}

void CrowdSound::Initialise() {
    // One base cut-off is shared by both loops and the speaker, whereas each vuvuzela gets its own
    // below.
    cutOffFrequency = Whole(500, 1500);
    for (AudioLowPassFilter* filter : {loopFilters[0], loopFilters[1], speakerFilter})
        if (filter) filter->SetCutoffFrequency(cutOffFrequency);
    for (size_t i = 0; i < VuvuzelaCount; ++i) {
        AudioSource* source = audioSources[i];
        source->SetPitch(CommonFunctions::RandomRange(0.75f, 1.25f));
        // The first two vuvuzelas are drawn quieter, up to 0.3 against 0.45 for the rest. The
        // value is stored because later fade-ins use it as their target.
        volumes[i] =
            i < 2 ? CommonFunctions::RandomRange(0.1f, 0.3f) : CommonFunctions::RandomRange(0.2f, maximumVolume);
        source->SetVolume(volumes[i]);
        cutOffFrequencies[i] = Whole(1000, 2000);
        if (vuvuzelaFilters[i]) vuvuzelaFilters[i]->SetCutoffFrequency(cutOffFrequencies[i]);
        if (auto* echo = source->GetComponent<AudioEchoFilter>()) {
            echo->SetDelay(Whole(50, 250));
            echo->SetDecayRatio(CommonFunctions::RandomRange(0.2f, 0.5f));
            echo->SetDryMix(CommonFunctions::RandomRange(0.5f, 1));
        }
        audioSourcesStatus[i] = false;
    }
}

void CrowdSound::Update() {
    // Runs before the checks so that a fade already begun still finishes when the jumper is gone.
    RunRamps();
    if (!Heard() || !VM) return;
    const float s = std::clamp(VM->GetSoundScaler(), 0.0f, 1.0f);
    // Goes from 0.3 at s = 0 to 0.8 at s = 1; the speaker, at 0.33 of that, reaches about 0.26.
    const float loudness = 0.3f + 0.5f * s;
    for (AudioSource* loop : loops) loop->SetVolume(loudness);
    speaker->SetVolume(loudness * maxSpeakerVolume);
    // The filters open in step with s: a base of 1000 at s = 0.5 gives 1000 + 0.5 * 4000 = 3000.
    for (size_t i = 0; i < VuvuzelaCount; ++i)
        if (vuvuzelaFilters[i])
            vuvuzelaFilters[i]->SetCutoffFrequency(cutOffFrequencies[i] + s * (OpenCutOff - cutOffFrequencies[i]));
    for (AudioLowPassFilter* filter : {loopFilters[0], loopFilters[1], speakerFilter})
        if (filter) filter->SetCutoffFrequency(cutOffFrequency + s * (OpenCutOff - cutOffFrequency));

    const float r = CommonFunctions::RandomRange(0, 1);
    // One draw serves both cases because their bands don't overlap. The fade-in band widens with
    // s, from 6% of frames at s = 0.5 to 11% at s = 1, while the fade-out band stays at 1%. These
    // are chances per frame, so the frame rate affects how often they hit.
    if (r > 0.8f && r < 0.81f + s / 10) {
        if (s > 0.25f) FadeIn(AnyVuvuzela());
    } else if (r > 0.6f && r < 0.61f) {
        FadeOut(AnyVuvuzela());
    }
    // With the scaler near 0, about one frame in five picks a vuvuzela to silence, so the horns
    // soon die away.
    if (s < 0.05f && CommonFunctions::RandomRange(0, 1) > 0.8f) FadeOut(AnyVuvuzela());
}

void CrowdSound::SetJumper(ValuesMeter* jumper) { VM = jumper; }

void CrowdSound::FadeIn(size_t index) {
    // Also true during a fade-out, so a horn can't be called back until it has gone silent.
    if (audioSourcesStatus[index]) return;
    audioSourcesStatus[index] = true;
    audioSources[index]->Play();
    StartRamp(index, volumes[index]);
}

void CrowdSound::FadeOut(size_t index) {
    if (!audioSourcesStatus[index]) return;
    // The status stays true here; RunRamps clears it when the volume reaches 0. A repeated call
    // starts a new ramp from the volume reached so far.
    StartRamp(index, 0);
}

// A new ramp replaces the one still running on that vuvuzela: left to run on, a fade-in that
// outlasts a later fade-out would bring the horn back to full volume once it counts as silent,
// and no fade-out would reach it again.
void CrowdSound::StartRamp(size_t index, float to) {
    std::erase_if(ramps, [index](const Ramp& ramp) { return ramp.vuvuzela == index; });
    // Starting from the present volume avoids a jump when a running ramp is replaced.
    ramps.push_back({index, audioSources[index]->Volume(), to, CommonFunctions::RandomRange(1.5f, 2.5f)});
}

void CrowdSound::RunRamps() {
    const float dt = Time::DeltaTime();
    for (Ramp& ramp : ramps) {
        AudioSource* source = audioSources[ramp.vuvuzela];
        if (ramp.elapsed < ramp.duration) {
            if (source->IsPlaying())
                source->SetVolume(ramp.from +
                                  (ramp.to - ramp.from) * std::clamp(ramp.elapsed / ramp.duration, 0.0f, 1.0f));
            ramp.elapsed += dt;
            continue;
        }
        // The steps above stop short of the end, so the target is set exactly; the comparison with
        // 0 below depends on that. Fade-in targets are at least 0.1 and so leave the status alone.
        source->SetVolume(ramp.to);
        if (source->Volume() == 0) audioSourcesStatus[ramp.vuvuzela] = false;
        // Only marked here and erased after the loop, since erasing inside it would invalidate the
        // iteration.
        ramp.finished = true;
    }
    std::erase_if(ramps, [](const Ramp& ramp) { return ramp.finished; });
}

void CrowdSound::PlayYeeHaw() {
    // Heard() is false until Start has found the sources, so an earlier call does nothing.
    if (!Heard()) return;
    if (AudioSource* source = SourceOf("YeeHaw")) {
        source->SetVolume(0.65f);
        source->Play();
    }
}

void CrowdSound::PlayClap() {
    if (!Heard()) return;
    if (AudioSource* source = SourceOf("Clap")) {
        source->SetVolume(0.75f);
        source->Play();
    }
}
