// SimulationHooks: what the simulation tells the hill creator, which lies above the jumper: the
// agreed results of a simulate-and-save request to keep with the open hill, the end of a request
// (the creator goes back to its hill view), the moment all of the creator's repeatable test
// jumpers have landed (it flies them again), and whether the creator's telemetry wants the test
// jumpers' take-offs and landings. Each hook starts with doing nothing; the creator installs its
// own, and tests may install doubles.
#pragma once

#include <functional>

struct SimulationData;

struct SimulationHooks {
    // The agreed results, with the hill's hash, to store as the open hill's simulation data.
    std::function<void(const SimulationData& results)> saveSimulationResult;
    // A simulate-and-save request ended, completed or cancelled.
    std::function<void()> switchToHillView;
    // Every repeatable test jumper of a run has landed.
    std::function<void()> playNewSimulationPass;
    // True while the creator's telemetry follows the test jumpers.
    std::function<bool()> telemetryOn;

    static SimulationHooks& Current();
    // Back to hooks that do nothing.
    static void Reset();
};
