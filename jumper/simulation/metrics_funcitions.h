// MetricsFuncitions: whether two runs' results of one test jumper agree, within the distance and
// the share of the distance its configuration allows. The simulate-and-save procedure compares
// its runs with it.
#pragma once

#include "jumper/simulation/simulation_data.h"

class MetricsFuncitions {
public:
    static bool SimErrorAcceptable(const SimulationResult& r1, const SimulationResult& r2);
    static float GetHigherValue(float a, float b) { return a > b ? a : b; }
};
