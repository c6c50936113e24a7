/*
 * Builds the configuration of a test jumper on request from its wind and strength instead of
 * keeping a stored table. GetSim asks Entry, which takes the chart cell from the wind presets and
 * picks the collision mode, while the SimData constructor derives the tolerances from the jumper.
 */
#include "jumper/simulation/simulation_data_structure.h"

#include "engine/core/log.h"
#include "jumper/wind/wind_data_properties.h"

#include <string>

namespace {

using Mode = CollisionDetectionMode2D;

// The strong jumper's collision detection by wind: continuous for the four diagonal winds and the
// two full-strength winds next to the head wind, whose flights come closest to the hill.
Mode MaxCollision(WindIndex wind) {
    switch (wind) {
    case WindIndex::WIND_A100_D0:
    case WindIndex::WIND_A100_D1:
    case WindIndex::WIND_A100_D4:
    case WindIndex::WIND_A100_D8:
    case WindIndex::WIND_A100_D12: return Mode::CONTINUOUS;
    default: return Mode::DISCRETE;
    }
}

// Strong jumpers use the wind's cell as index and weak ones the same cell shifted by PresetCount,
// so the two ranges don't overlap: cell 3 gives 3 and PresetCount + 3. MAIN has no cell and keeps
// -1, while a preset with a negative cell has no entry.
std::optional<SimData> Entry(WindIndex wind, SimIndex sim) {
    if (wind == WindIndex::MAIN) return SimData(-1, wind, sim, Mode::DISCRETE);
    const int cell = WindDataProperties::Get(wind).index;
    if (cell < 0) return std::nullopt;
    if (sim == SimIndex::MIN) return SimData(WindDataProperties::PresetCount + cell, wind, sim, Mode::DISCRETE);
    return SimData(cell, wind, sim, MaxCollision(wind));
}

}  // namespace

SimData::SimData(int index, WindIndex wind, SimIndex sim, CollisionDetectionMode2D collision)
    : index(index), sim_index(sim), wind_index(wind), collision_detection(collision) {
    // Must run after sim_index is set, since the tolerances depend on it. Default construction
    // skips this, but its initial values equal those of the strong jumper.
    Constructor();
}

void SimData::Constructor() {
    const bool weak = sim_index == SimIndex::MIN;
    distance_difference_allowed = weak ? 30.0f : 6.0f;
    percentage_error_allowed = weak ? 0.2f : 0.03f;
}

std::optional<SimData> SimulationDataStructure::GetSim(WindIndex wind, SimIndex sim) {
    if (std::optional<SimData> entry = Entry(wind, sim)) return entry;
    // Reached only on failure: logs all 26 winds for both jumpers, 52 lines. An index of -1 there
    // means either a missing entry or MAIN.
    for (int w = 0; w <= static_cast<int>(WindIndex::MAIN); ++w) {
        for (SimIndex s : {SimIndex::MAX, SimIndex::MIN}) {
            const std::optional<SimData> item = Entry(static_cast<WindIndex>(w), s);
            Log::Error("ITEM: " + std::string(XmlEnum<WindIndex>::Name(static_cast<WindIndex>(w))) + " " +
                       std::string(XmlEnum<SimIndex>::Name(s)) + " " + std::to_string(item ? item->index : -1));
        }
    }
    Log::Error("SIMULATION DATA MISSING FOR " + std::string(XmlEnum<WindIndex>::Name(wind)) + " " +
               std::string(XmlEnum<SimIndex>::Name(sim)));
    return std::nullopt;
}
