// HillOpened: the open venue of the process: the loaded venue, its played hill, the built hills
// of the scene and the played hill's scene parts and wind. The venue builder fills it; the jump,
// judging, cameras, UI, the hill creator and the game model read it.
#pragma once

#include "engine/core/object.h"
#include "foundation/games/game_model.h"
#include "hill/build/hill_transforms.h"
#include "hill/records/hill_complex_data.h"

#include <optional>
#include <vector>

class HillComplexManager;
class HillProperties;
class WindGenerator;
class WindManager;

class HillOpened {
public:
    // Set by the first build of a scene; the hill creator edits it in place; kept across scenes.
    static inline std::optional<HillComplexData> current_complex;
    static inline std::vector<Ref<HillProperties>> hps;
    static inline HillModel hill_model = HillModel::FULL_3D;
    static inline WindGenerator* wind = nullptr;
    static inline WindManager* wm = nullptr;
    static inline std::optional<HillTransforms> tr;
    static inline Ref<HillComplexManager> hcm;
    static inline Ref<HillProperties> currentHPGenerated;

    // The venue's hill at HID_to_play, or null when no venue is open or the index is outside it.
    static const HillData* current_hill();
    static HillData* current_hill_mutable();
    static const HillData* GetCurrentHill() { return current_hill(); }
    static bool IsNull() { return !tr.has_value(); }
    // Forgets the built scene: no transforms, no built hills, no wind.
    static void ClearNullHill();
    // No venue open, as at program start; the process-state reset calls it.
    static void Reset();
};
