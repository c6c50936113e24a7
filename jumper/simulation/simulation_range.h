// SimulationRange: a hill's weak and strong distance for a wind, which the computer jumps are
// scaled into: interpolated from the hill's stored test jumps while they were made for the hill as
// it is; else the live range of the test jumpers flying beside the player's jumper; else, with
// neither, the fallback range 0.75 K .. 1.1 HS, logged as the hill having no valid simulation data.
#pragma once

#include "hill/records/hill_data.h"

#include <array>

struct HillDistanceRange {
    std::array<float, 2> distances{0, 0};  // {weak, strong}
    bool fromStoredData = false;
};

class SimulationRange {
public:
    static constexpr const char* NoDataWarning = "NO VALID SIMULATION DATA";

    static std::array<float, 2> Fallback(int kPoint, int hillSize);
    // The range of the hill for the wind (angle in degrees, strength in m/s).
    static HillDistanceRange ForHill(const HillData& hill, float angle, float strength);
};
