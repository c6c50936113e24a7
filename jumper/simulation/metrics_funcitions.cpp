#include "jumper/simulation/metrics_funcitions.h"

#include "jumper/simulation/simulation_data_structure.h"

#include <cmath>

bool MetricsFuncitions::SimErrorAcceptable(const SimulationResult& r1, const SimulationResult& r2) {
    const SimData tolerance = SimulationDataStructure::GetSim(r1.wind_index, r1.sim_index).value_or(SimData());
    const float diff = std::abs(r1.distance - r2.distance);
    const float share = diff / GetHigherValue(r1.distance, r2.distance);
    // Both strict: a difference of exactly the allowance does not agree. Two zero distances
    // (neither landed) give no share and never agree.
    return diff < tolerance.distance_difference_allowed && share < tolerance.percentage_error_allowed;
}
