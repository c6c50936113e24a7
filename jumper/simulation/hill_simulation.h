// HillSimulation: simulate-and-save for one hill of a venue with no scene around it: the hill's
// jump is built headless, the simulation controller repeats its full runs until two agree, and the
// agreed results come back with the hill's hash, ready to be stored in the hill. The simulate tool
// runs it for the built-in hills, whose files ship the results.
#pragma once

#include "hill/records/hill_complex_data.h"

#include <optional>
#include <string>

struct HillSimulationOutcome {
    std::optional<SimulationData> data;  // none when the hill cannot be built or its runs never end
    int runs = 0;                        // full runs flown
    std::string error;
};

class HillSimulation {
public:
    // The test jumpers' random draws start from this seed on every hill, so one hill's results do
    // not depend on which hills were simulated before it.
    static constexpr int RandomSeed = 1;

    static HillSimulationOutcome SimulateAndSave(const HillComplexData& venue, int hillIndex);
};
