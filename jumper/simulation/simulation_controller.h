// SimulationController: owns what the played hill knows of its distance range. In the play scene
// it flies the two invisible test jumpers of the game's wind beside the player and gives their
// live range to the computer jumps of hills without valid stored results; asked to simulate and
// save, it repeats full runs of 79 test jumpers until two agree and hands the combined results,
// with the hill's hash, to whoever asked (the hill creator, the simulate tool). On the object
// "SimulationController" beside the player's jumper, found through Finder.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/simulation/simulation.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

struct HillData;

class SimulationController : public Component {
public:
    static constexpr const char* ObjectName = "SimulationController";
    static constexpr const char* SimulationTag = "Simulation";

    // The hill the test jumpers fly and, for the hash, its record (else the open venue's played
    // hill); both outlive the controller.
    void SetHill(const JumpHill& jumpHill, const HillData* record = nullptr);

    // The variant and type: the play scene's pair in the play scene; else the given pair when
    // both are given; else the creator's four repeatable test jumpers.
    Simulation* CreateSimulation(std::optional<SimulationVariant> variant = std::nullopt,
                                 std::optional<SimulationType> type = std::nullopt, bool autoRun = false);
    void RunSimulation();
    void BreakSimulation();
    void ResetPositions();
    void PlayNewSimulation();
    // {weak, strong} of the live run; a run is started first when there is none.
    std::array<float, 2> GetDistances();
    Simulation* Current() const;

    // Simulate and save; `onSave` and the creator's save hook hear the agreed results once, and
    // the request ends.
    void UserRequest();
    void UserRequestPass();
    void CancelSimulation();
    void RunOnEnded();
    bool IsRequestRunning() const;

    static SimulationData AverageSimulations(const SimulationData& a, const SimulationData& b);
    bool SDValidation(const SimulationData& a, const SimulationData& b);
    void RepeatUserSimulation(const std::string& reason);
    void SetCustomTxt(std::string text) { descText = std::move(text); }
    void SetProgressText(float v);

    std::function<void(const SimulationData&)> onSave;
    SimulationData SDResults;
    int userSimCount = 0;
    // What the creator's panel shows: its description and its progress label.
    std::string descText;
    std::string progressText;

    static constexpr int KeptRuns = 25;

private:
    Routine UserRequestRoutine();
    const HillData* Record() const;
    void SwitchHillColliders(bool on);
    void EndRequest();

    const JumpHill* hill = nullptr;
    const HillData* record = nullptr;
    Ref<GameObject> SIMULATION;
    std::optional<RoutineHandle> UserRequestSim;
};
