// Simulation: one run of test jumpers down the played hill, each with its fixed controls and its
// own preset wind, all started in the same frame; it collects each landing into its results and,
// for the full set, slows the clock while a test jumper is near the take-off so that the take-off
// frame falls where it should. On the object "SIMULATION" that the simulation controller makes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/simulation/simulation_data_structure.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;
struct JumpHill;

// ONE_TIME test jumpers are destroyed after their landing; REPETEABLE ones are hidden.
enum class SimulationType { ONE_TIME = 0, REPETEABLE = 1 };
enum class SimulationVariant { HILL_CREATOR = 0, PLAY_MODE = 1, FULL = 2, SINGLE = 3 };

class Simulation : public Component {
public:
    void Update() override;
    void OnDestroy() override;

    // `hill` is the played hill the test jumpers fly; it outlives the simulation.
    void Create(const JumpHill& hill, SimulationVariant variant, SimulationType type, std::function<void()> onFinished);
    // The configurations of a variant, in position order.
    static std::vector<SimData> Configurations(SimulationVariant variant);
    // Makes the test jumpers, but only in games with simulation.
    void CreateSims(std::vector<SimData> configurations);
    void PlaY();
    void SetSimsPosition();
    void ReportDistance(const SimData& configuration, float distance);
    bool IsSimulationCompleted() const;
    // The live range of the hill, ascending: each landed distance, else the prediction along the
    // velocity, else a random one within the fallback range; the fallback range itself without
    // test jumpers.
    std::vector<float> GetDistances();
    // One prediction per test jumper; 0 where it no longer exists.
    std::vector<float> ShootAll() const;

    const SimulationData& GetResults() const { return SD; }
    float GetSimulationProgress() const { return progress; }
    bool IsFinished() const { return finished; }
    int Count() const { return static_cast<int>(Sims.size()); }
    GameObject* Sim(int position) const;
    static ColorS GetColor(WindIndex wind);
    static bool GetTrailsON(WindIndex wind);
    static void SetTimeScale(float value);

    float angleStart = JumpConstants::TakeOffEndAngle;
    float bounceForceMax = 1;
    bool timeScaleSteeringEnabled = true;
    float dist1_threshold = 7.5f;
    float dist2_threshold = 15;
    // Why the completion action failed, for whoever started the run; empty while it did not.
    std::string completionError;

private:
    void Populate();
    void SteerTimeScale();

    const JumpHill* hill = nullptr;
    bool finished = false;
    SimulationType simulationType = SimulationType::ONE_TIME;
    SimulationVariant simulationVariant = SimulationVariant::PLAY_MODE;
    std::function<void()> callOnFinished;
    std::vector<SimData> simsDataHolder;
    std::vector<Ref<GameObject>> Sims;
    SimulationData SD;
    float progress = 0;
    std::vector<float> distances;
};
