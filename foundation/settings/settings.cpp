/*
 * Turns stored setting indices into usable values and writes groups of settings at once. Table
 * lookups go through At, which keeps the index in range. A preset is a list of setting and value
 * pairs, built on first use; RefreshCombos picks one environment and one graphics preset by their
 * stored indices, and Apply writes the pairs through GlobalVariables, replacing whatever those
 * settings held. The sound methods find their audio source by object name on every call, so they
 * hold no reference that could go stale.
 */
#include "foundation/settings/settings.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "foundation/settings/global_variables.h"

#include <algorithm>

namespace {

// An index below the table gives the first entry and one beyond it the last: for fpsValues, -1
// gives 30 and 9 gives 240. The table must not be empty, since std::clamp needs its low bound no
// greater than its high one.
template <size_t N>
int At(const std::array<int, N>& table, int index) {
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// Lets the top presets ask for the largest limit and still do so after entries are added to a
// table.
template <size_t N>
int LastIndex(const std::array<int, N>&) {
    return static_cast<int>(N) - 1;
}

void Apply(const Settings::Preset& preset) {
    for (const auto& [type, value] : preset) GlobalVariables::SetSettings(type, value);
}

// Null covers both a missing object and one without an audio source, so callers need a single
// test.
AudioSource* SourceOf(const char* objectName) {
    GameObject* holder = GameObject::Find(objectName);
    return holder ? holder->GetComponentInChildren<AudioSource>(true) : nullptr;
}

}  // namespace

// The stored COMBO_GRA index picks a row by position, so the rows must keep their order and stay
// in step with comboGraLabels.
const std::vector<Settings::Preset>& Settings::comboGra() {
    using S = SettingsType;
    static const std::vector<Preset> presets = [] {
        struct Row {
            int mq, muq, st, sq, rd, fd, sc, fc, fo, tl;
        };
        // Render and fog distances are given as table values and looked up as indices.
        const Row rows[] = {
            {2, 2, 0, 2, 30, 80, 2, 0, 0, 0},
            {3, 2, 0, 3, 60, 100, 3, 2, 7, 1},
            {3, 2, 0, 3, 80, 100, 3, 4, 7, 2},
            {3, 3, 0, 3, 100, 100, 3, 6, 7, 3},
            {4, 4, 0, 4, 999, 100, 3, LastIndex(forestCountMax), LastIndex(freeObjectsCountMax), 4},
            {4, 4, 1, 4, 999, 100, 3, LastIndex(forestCountMax), LastIndex(freeObjectsCountMax), 7},
            {5, 5, 1, 4, 999, 100, 3, LastIndex(forestCountMax), LastIndex(freeObjectsCountMax),
             LastIndex(transValues)},
        };
        // GetRenderDistIndex turns the distances into indices here: 30 becomes 3, 80 becomes 8 and
        // 999 becomes 11. A distance that is not in renderDistValues would silently become index
        // 0, the shortest, so rows may use table values only.
        std::vector<Preset> built;
        for (const Row& r : rows)
            built.push_back({{S::MODELS_QUALITY, r.mq},
                             {S::MODELS_UNUSED_QUALITY, r.muq},
                             {S::SHADOWS_TYPE, r.st},
                             {S::SHADOWS_QUALITY, r.sq},
                             {S::RENDER_DISTANCE, GetRenderDistIndex(r.rd)},
                             {S::FOG_DISTANCE, GetRenderDistIndex(r.fd)},
                             {S::SHADOWS_CASCADES, r.sc},
                             {S::FOREST_COUNT_MAX, r.fc},
                             {S::FREEOBJECTS_COUNT_MAX, r.fo},
                             {S::TRANSPARENCIES_LIMIT, r.tl}});
        return built;
    }();
    return presets;
}

const std::vector<std::string>& Settings::comboGraLabels() {
    static const std::vector<std::string> labels = {"MOBILE: LOWEST", "MOBILE: LOW", "MOBILE: MED", "MOBILE: HIGH",
                                                    "MOBILE: ULTRA",  "PC: MED",     "PC: ULTRA"};
    return labels;
}

const std::vector<Settings::Preset>& Settings::comboEnv() {
    using S = SettingsType;
    static const std::vector<Preset> presets = [] {
        // The columns follow the order of the pairs below: the last row, {2, 1, 0, 3}, stores
        // RENDER_3D_FULL, terrain on, the flat background off and FULL_COMPLEX.
        const int rows[7][4] = {{0, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 0, 3}, {1, 1, 0, 3},
                                {2, 0, 1, 0}, {2, 0, 0, 3}, {2, 1, 0, 3}};
        std::vector<Preset> built;
        for (const auto& r : rows)
            built.push_back({{S::RENDER_MODE, r[0]},
                             {S::TERRAIN_3D, r[1]},
                             {S::BACKGROUND_2D, r[2]},
                             {S::MODELS_TO_LOAD_QUANTITY, r[3]}});
        return built;
    }();
    return presets;
}

int Settings::GetForestCountMax(int index) { return At(forestCountMax, index); }
int Settings::GetFreeeObjectsCountMax(int index) { return At(freeObjectsCountMax, index); }
int Settings::GetHillsToLoad(int index) { return At(hills_to_load, index); }
int Settings::GetFps(int index) { return At(fpsValues, index); }
int Settings::GetTrans(int index) { return At(transValues, index); }
int Settings::GetRenderDist(int index) { return At(renderDistValues, index); }

// The quality level itself is the index, so collider_points needs one entry for each ModelsQuality
// level: HIGH, 3, gives 50 points.
int Settings::GetColliderPointsQuantity(bool for_hill_to_play) {
    return At(collider_points, GlobalVariables::GetSettings(for_hill_to_play ? SettingsType::MODELS_QUALITY
                                                                             : SettingsType::MODELS_UNUSED_QUALITY));
}

int Settings::GetRenderDistIndex(int val) {
    auto found = std::find(renderDistValues.begin(), renderDistValues.end(), val);
    return found == renderDistValues.end() ? 0 : static_cast<int>(found - renderDistValues.begin());
}

int Settings::GetFpsIndex(int fps) {
    auto found = std::find(fpsValues.begin(), fpsValues.end(), fps);
    return found == fpsValues.end() ? 1 : static_cast<int>(found - fpsValues.begin());
}

// The second loop finds the nearest larger rate only because fpsValues ascends. A display at 75
// gets 90, and one at 300 passes both loops and gets 60. A display at 24 gets 30, or 60 when
// skip_30_fps leaves out the first entry.
int Settings::FindClosestFps(int fps, bool skip_30_fps) {
    size_t first = skip_30_fps ? 1 : 0;
    for (size_t i = first; i < fpsValues.size(); ++i)
        if (fpsValues[i] == fps) return fpsValues[i];
    for (size_t i = first; i < fpsValues.size(); ++i)
        if (fpsValues[i] > fps) return fpsValues[i];
    return fpsValues[1];
}

// Clamping lets RefreshCombos use the result as a vector position even when the stored index is
// out of range.
int Settings::GetComboGra(int index) { return std::clamp(index, 0, static_cast<int>(comboGra().size()) - 1); }
int Settings::GetComboEnv(int index) { return std::clamp(index, 0, static_cast<int>(comboEnv().size()) - 1); }

// The two presets write different settings, so neither undoes the other; a setting added to both
// would end with the graphics value.
void Settings::RefreshCombos() {
    Apply(comboEnv()[static_cast<size_t>(GetComboEnv(GlobalVariables::GetSettings(SettingsType::COMBO_ENV)))]);
    Apply(comboGra()[static_cast<size_t>(GetComboGra(GlobalVariables::GetSettings(SettingsType::COMBO_GRA)))]);
}

// Changes volumes only and neither starts nor stops playback; a stored value other than 1 counts
// as off.
void Settings::SetOnStart() {
    if (AudioSource* music = SourceOf("GameMusic"))
        music->SetVolume(GlobalVariables::GetSettings(SettingsType::MUSIC_ON) == 1 ? MusicMaximumVolume : 0.0f);
    if (AudioSource* sounds = SourceOf("UISounds"))
        sounds->SetVolume(GlobalVariables::GetSettings(SettingsType::SFX_ON) == 1 ? UiSoundsVolume : 0.0f);
}

// MUSIC_ON stays as stored, so SetAndStartMusic can later bring back the volume the player chose.
void Settings::MuteAndStopMusic() {
    if (AudioSource* music = SourceOf("GameMusic")) {
        music->Stop();
        music->SetVolume(0);
    }
}

// The volume is set first so that playback does not begin at the old level. With the switch off
// the music still runs, at volume 0, and music already playing is not restarted.
void Settings::SetAndStartMusic() {
    SetOnStart();
    if (AudioSource* music = SourceOf("GameMusic"))
        if (!music->IsPlaying()) music->Play();
}

// Keeps the value within 0 to 12 and writes it back even when a limit stopped the step.
void Settings::SwitchCameraFlexibility(bool IsUp) {
    int value = GlobalVariables::GetSettings(SettingsType::CAMERA_FLEXIBILITY);
    if (IsUp && value < 12) ++value;
    if (!IsUp && value > 0) --value;
    GlobalVariables::SetSettings(SettingsType::CAMERA_FLEXIBILITY, value);
}

void Settings::SwitchCameraPixelation(bool IsUp) {
    int value = GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION);
    // A step up is still allowed from 8, so the highest value reached is 9; at either limit
    // nothing is written.
    if (IsUp && value <= 8) {
        GlobalVariables::SetSettings(SettingsType::CAMERA_PIXELATION, value + 1);
    } else if (!IsUp && value > 0) {
        GlobalVariables::SetSettings(SettingsType::CAMERA_PIXELATION, value - 1);
    }
}

// The limits are the highest values of BackgroundQuality and ShadowsQuality, so a step up from
// ULTRA, 4, stays at 4. A type without a limit here returns before the store is touched.
void Settings::SwitchSettingsPass(bool IsUp, SettingsType type) {
    int max = 0;
    if (type == SettingsType::BACKGROUND_QUALITY) {
        max = 2;
    } else if (type == SettingsType::SHADOWS_QUALITY) {
        max = 4;
    } else {
        return;
    }
    GlobalVariables::SetSettings(type, std::clamp(GlobalVariables::GetSettings(type) + (IsUp ? 1 : -1), 0, max));
}
