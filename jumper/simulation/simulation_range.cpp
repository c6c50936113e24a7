/*
 * Asks the hill's stored test jumps for its distances and supplies a callback that finds
 * substitutes when they cannot be used.
 */
#include "jumper/simulation/simulation_range.h"

#include "engine/core/log.h"
#include "foundation/scenes/finder.h"
#include "jumper/simulation/simulation_controller.h"

// Returned as {weak, strong}: K 120 and HS 134 give 90 and about 147.4 metres.
std::array<float, 2> SimulationRange::Fallback(int kPoint, int hillSize) {
    return {0.75f * static_cast<float>(kPoint), 1.1f * static_cast<float>(hillSize)};
}

HillDistanceRange SimulationRange::ForHill(const HillData& hill, float angle, float strength) {
    const std::string hash = hill.CalculateHash();
    const SimulationData& data = hill.simulation_data;
    // A matching hash is not enough: an empty result list also counts as having no stored data.
    const bool stored = data.hash == hash && data.results.Count() > 0;
    const int kPoint = hill.construction.k_point;
    const int hillSize = hill.construction.hill_size;
    HillDistanceRange range;
    range.fromStoredData = stored;
    range.distances = data.GetDistancesSafe(angle, strength, hash, [&] {
        auto* live = Finder::Get<SimulationController>(Finder::Object::SIMULATION_CONTROLLER);
        Log::Warning(std::string(NoDataWarning) + ": " + hill.construction.hill_name + " (K " + std::to_string(kPoint) +
                     ", HS " + std::to_string(hillSize) + "), " +
                     (live ? "THE TEST JUMPERS' LIVE RANGE STANDS" : "THE FALLBACK RANGE 0.75 K .. 1.1 HS STANDS"));
        // The live range depends on a controller in the scene, so without one the fixed range is
        // returned.
        return live ? live->GetDistances() : Fallback(kPoint, hillSize);
    });
    return range;
}
