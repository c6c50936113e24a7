// SimulationDataStructure: the configuration of every test jumper a simulation can fly, one per
// preset wind and strong or weak jumper: its cell on the 5 x 5 wind chart, the tolerances within
// which two runs of it agree, and the collision detection recorded for it. The runner builds its
// test jumpers from these; the simulate-and-save procedure compares runs with their tolerances.
#pragma once

#include "engine/physics2d/rigidbody2d.h"
#include "jumper/simulation/control_parameters.h"
#include "jumper/simulation/simulation_data.h"

#include <optional>

struct SimData {
    int index = -1;
    SimIndex sim_index = SimIndex::MAX;
    WindIndex wind_index = WindIndex::WIND_A100_D0;
    float distance_difference_allowed = 6;
    float percentage_error_allowed = 0.03f;
    CollisionDetectionMode2D collision_detection = CollisionDetectionMode2D::CONTINUOUS;
    ControlParameters c_parameters;

    SimData() = default;
    SimData(int index, WindIndex wind, SimIndex sim, CollisionDetectionMode2D collision);
    // The tolerances follow from the jumper: the weak one's flights scatter far more.
    void Constructor();
    void SetControls(const ControlParameters& controls) { c_parameters = controls; }
};

class SimulationDataStructure {
public:
    static constexpr int PairCount = 52;
    // The table entry of the pair; nothing, with the whole table logged, for a pair not in it.
    static std::optional<SimData> GetSim(WindIndex wind, SimIndex sim);
};
