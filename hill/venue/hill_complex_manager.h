// HillComplexManager: the venue builder on "HillComplexManagerObject" of the play and hill
// creator scenes. At its creation it loads the current game's venue in full, builds a window of
// hills around the played one (all of them in the creator), the sun, weather and fog, lets the
// venue hooks add the terrain, the sky and the player's jumper, aligns the venue so the played
// hill's profile lies in the play plane z = 0, and on the next frame tells the competition loop
// that the hill is ready. The hill creator and the play screen ask it for rebuilds.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/records/hill_data.h"
#include "hill/venue/initialization_phase.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>
#include <utility>

class GameObject;
class HillProperties;

class HillComplexManager : public Component {
public:
    static constexpr const char* ObjectName = "HillComplexManagerObject";
    static constexpr int MaxWindowSteps = 19;
    // The sun's intensity is drawn when asked with this.
    static constexpr float RandomIntensity = std::numeric_limits<float>::lowest();

    static inline bool make_static = true;
    static inline Ref<GameObject> HillComplex;
    static inline Ref<GameObject> HillComplexModels;
    static inline Ref<GameObject> terrainObject;
    static inline Ref<GameObject> playerObject;
    static inline Ref<GameObject> weatherObject;
    static inline bool parallaxEnabled = false;
    static inline glm::vec3 around_center_saved{0};
    static inline float angle_y_saved = 0;
    // Whether the last build showed terrain.
    static inline bool terrainShown = false;
    // Back to the values at program start; the process-state reset calls it.
    static void Reset() {
        make_static = true;
        HillComplex = {};
        HillComplexModels = {};
        terrainObject = {};
        playerObject = {};
        weatherObject = {};
        parallaxEnabled = false;
        around_center_saved = glm::vec3(0);
        angle_y_saved = 0;
        terrainShown = false;
    }

    // The hill template ("Prefabs/Hill") the builder makes each hill from.
    static void RegisterTemplates();

    void Awake() override;
    void Start() override;

    // Rebuilds and returns the played hill (null when none).
    const HillData* RefreshHill(bool first_start, bool only_current_hill, InitializationPhase starting_phase);
    void InitializeComplex(bool first_start, bool only_current_hill, InitializationPhase starting_phase);
    // Puts the hill into the open venue at HID_to_play, replacing the one there.
    static void InjectHD(const HillData& hill);
    static void AlignTransformTo2DWorld(GameObject* object, glm::vec3 add_offset);
    static void AlignHillTransform(GameObject* object, glm::vec3 centre, float zOffset, float angle);
    // Brings the open venue's hill list to its saved count: missing hills become copies of the
    // first built-in hill, extra ones are dropped.
    static void CheckIfComplexDataIsComplete();
    // The first and last index of the hills to build of `n`, around the played hill `p`: all of
    // them in the creator or when `toLoad` covers them, only `p` for fewer than 2, else a window
    // grown from `p` one hill at a time, down first, until it holds `toLoad` hills.
    static std::pair<int, int> HillsWindow(int n, int p, int toLoad, bool all);
    static void ClearComplex();
    // The sun "SunLight", unless one exists.
    static void CreateSun(glm::vec4 color, float intensity);
    // The played hill's component among the built ones, or null.
    static HillProperties* PlayedHill();

private:
    void InitializeHills(bool first_start);
    void SetEnvironment();
};
