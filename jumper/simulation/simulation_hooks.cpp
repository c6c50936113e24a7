#include "jumper/simulation/simulation_hooks.h"

namespace {

// Calling an empty std::function throws, so each hook gets a body and callers needn't test it.
SimulationHooks NoCreator() {
    SimulationHooks hooks;
    hooks.saveSimulationResult = [](const SimulationData&) {};
    hooks.switchToHillView = [] {};
    hooks.playNewSimulationPass = [] {};
    hooks.telemetryOn = [] { return false; };
    return hooks;
}

SimulationHooks hooks = NoCreator();

}  // namespace

SimulationHooks& SimulationHooks::Current() { return hooks; }

void SimulationHooks::Reset() { hooks = NoCreator(); }
