// Settings: the value tables that the index-valued settings point into (forest and object
// limits, hills to build, frame rates, transparencies, render and fog distance, collider
// points), the seven graphics and seven environment presets, and the static operations that
// turn a stored index into a value, apply the presets, choose the frame rate for a display and
// apply the music and sound volumes. The settings screen builds its rows on top of them.
#pragma once

#include "foundation/settings/settings_type.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class Settings {
public:
    enum class Type { GENERAL = 0, ADVANCED = 1, HIDDEN = 2 };
    enum class RenderMode { RENDER_2D = 0, RENDER_3D_SIMPLE = 1, RENDER_3D_FULL = 2 };
    enum class BackgroundQuality { OFF = 0, LOW = 1, HIGH = 2 };
    enum class ShadowsQuality { OFF = 0, LOW = 1, MED = 2, HIGH = 3, ULTRA = 4 };
    enum class ModelsQuality { VLOW = 0, LOW = 1, MED = 2, HIGH = 3, VHIGH = 4, ULTRA = 5 };
    enum class ModelsToLoadQuantity { HILL_1 = 0, HILL_3 = 1, HILL_5 = 2, FULL_COMPLEX = 3 };
    enum class Languages { ENGLISH = 0, POLISH = 1 };

    using Preset = std::vector<std::pair<SettingsType, int>>;

    static constexpr std::array<int, 10> forestCountMax = {0, 50, 250, 500, 1000, 2000, 5000, 10000, 20000, 50000};
    static constexpr std::array<int, 8> freeObjectsCountMax = {0, 10, 25, 50, 100, 250, 500, 1000};
    static constexpr std::array<int, 4> hills_to_load = {1, 3, 5, 9};
    static constexpr std::array<int, 6> fpsValues = {30, 60, 90, 120, 144, 240};
    static constexpr std::array<int, 9> transValues = {0, 1, 3, 5, 10, 20, 50, 100, 999};
    static constexpr std::array<int, 12> renderDistValues = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 999};
    static constexpr std::array<int, 6> collider_points = {15, 20, 30, 50, 75, 100};

    static const std::vector<Preset>& comboGra();
    static const std::vector<std::string>& comboGraLabels();
    static const std::vector<Preset>& comboEnv();

    // Each gives its table's entry at the index clamped into the table.
    static int GetForestCountMax(int index);
    static int GetFreeeObjectsCountMax(int index);
    static int GetHillsToLoad(int index);
    static int GetFps(int index);
    static int GetTrans(int index);
    static int GetRenderDist(int index);
    // For the played hill (MODELS_QUALITY) or the other hills of the venue (MODELS_UNUSED_QUALITY).
    static int GetColliderPointsQuantity(bool for_hill_to_play);

    // 0 when the value is not in the table.
    static int GetRenderDistIndex(int val);
    // 1 (60 per second) when the rate is not in the table.
    static int GetFpsIndex(int fps);
    // The frame rate to lock to for a display refresh rate: an equal entry, else the first larger
    // one, else 60.
    static int FindClosestFps(int fps, bool skip_30_fps);
    static int GetComboGra(int index);
    static int GetComboEnv(int index);

    // Applies the stored environment preset, then the stored graphics preset.
    static void RefreshCombos();

    // The music volume of "GameMusic" and the interface sound volume of "UISounds" from the
    // stored switches; absent objects are skipped.
    static void SetOnStart();
    static void MuteAndStopMusic();
    static void SetAndStartMusic();

    static void SwitchCameraFlexibility(bool IsUp);
    static void SwitchCameraPixelation(bool IsUp);
    // One step of BACKGROUND_QUALITY or SHADOWS_QUALITY, clamped; other types do nothing.
    static void SwitchSettingsPass(bool IsUp, SettingsType type);

    static constexpr float UiSoundsVolume = 0.3f;
    static constexpr float MusicMaximumVolume = 1.0f;
};
