/*
 * Runs test-jump simulations on the current hill and turns their results into a {weak, strong}
 * distance range. CreateSimulation replaces the tagged simulation object, and the other methods
 * reach it through SIMULATION, so one run is current at a time. GetDistances serves live queries,
 * starting a run when needed and falling back to a range computed from the hill's sizes.
 * UserRequest starts a coroutine that flies run after run, compares the kept ones pairwise and,
 * once two agree, merges and saves them. Both completion and cancelling finish in EndRequest,
 * which restores the hill colliders. SetHill has to come first, because without a hill no
 * simulation is created.
 */
#include "jumper/simulation/simulation_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/create_collider_slope.h"
#include "hill/records/hill_data.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jump_hill.h"
#include "jumper/simulation/metrics_funcitions.h"
#include "jumper/simulation/simulation_hooks.h"
#include "jumper/simulation/simulation_range.h"

#include <algorithm>
#include <vector>

namespace {

bool InPlayScene() { return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene; }

// False as well when no game model is set, so PlayNewSimulation then creates nothing.
bool GameWithSimulation() {
    const GameModel* game = GameModeManager::GameModel.get();
    return game && game->IsGameModeWithSimulation();
}

}  // namespace

// Only the addresses are kept, so later changes to the hill are seen by the next run.
void SimulationController::SetHill(const JumpHill& jumpHill, const HillData* hillRecord) {
    hill = &jumpHill;
    record = hillRecord;
}

const HillData* SimulationController::Record() const { return record ? record : HillOpened::current_hill(); }

// An object already marked for destruction counts as absent, so callers don't start or read a run
// that is on its way out.
Simulation* SimulationController::Current() const {
    GameObject* object = SIMULATION.Get();
    if (!object || object->IsDestroyRequested()) return nullptr;
    return object->GetComponent<Simulation>();
}

Simulation* SimulationController::CreateSimulation(std::optional<SimulationVariant> variant,
                                                   std::optional<SimulationType> type, bool autoRun) {
    // Old runs are found by tag rather than through SIMULATION, so one that the reference no
    // longer points to goes too. This happens even when no hill is set and nullptr is returned.
    for (GameObject* old : GameObject::FindGameObjectsWithTag(SimulationTag)) Destroy(old);
    SIMULATION = {};
    if (!hill) return nullptr;
    GameObject* object = GameObject::Create("SIMULATION");
    object->SetTag(SimulationTag);
    SIMULATION = Ref<GameObject>(object);
    SimulationVariant v = SimulationVariant::HILL_CREATOR;
    SimulationType t = SimulationType::REPETEABLE;
    // The play scene overrides the arguments. Elsewhere a variant without a type, or the reverse,
    // is ignored and both defaults stay.
    if (InPlayScene()) {
        v = SimulationVariant::PLAY_MODE;
        t = SimulationType::ONE_TIME;
    } else if (variant && type) {
        v = *variant;
        t = *type;
    }
    auto* simulation = object->AddComponent<Simulation>();
    simulation->Create(*hill, v, t, nullptr);
    // RunSimulation finds the component through Current(), so SIMULATION must be set and the
    // component added by now.
    if (autoRun) RunSimulation();
    return simulation;
}

void SimulationController::RunSimulation() {
    if (Simulation* simulation = Current()) simulation->PlaY();
}

// Destroys the children only. The simulation object and its component stay, so Current() can still
// return them afterwards.
void SimulationController::BreakSimulation() {
    if (GameObject* object = SIMULATION.Get())
        for (Transform* sim : object->transform.Children()) Destroy(&sim->Owner());
}

void SimulationController::ResetPositions() {
    if (Simulation* simulation = Current()) simulation->SetSimsPosition();
}

void SimulationController::PlayNewSimulation() {
    BreakSimulation();
    if (GameWithSimulation()) CreateSimulation(std::nullopt, std::nullopt, true);
}

// PlayNewSimulation creates a run only for game modes with simulation, so Current() is asked again
// and may still be null. The fallback then uses the hill's K point and size, or zeros without a
// hill.
std::array<float, 2> SimulationController::GetDistances() {
    if (!Current()) PlayNewSimulation();
    Simulation* simulation = Current();
    if (!simulation) {
        const int k = hill ? hill->kPoint : 0;
        const int hs = hill ? hill->hillSize : 0;
        return SimulationRange::Fallback(k, hs);
    }
    SDResults = simulation->GetResults();
    const std::vector<float> range = simulation->GetDistances();
    // The hill can be used unchecked here, since a simulation is created only after one was set
    // and SetHill takes a reference.
    if (range.empty()) return SimulationRange::Fallback(hill->kPoint, hill->hillSize);
    return {range.front(), range.back()};
}

void SimulationController::SetProgressText(float v) { progressText = FormatFixed(v, 0) + " %"; }

void SimulationController::RepeatUserSimulation(const std::string& reason) {
    if (userSimCount > 1) SetCustomTxt("ATTEMPT: " + std::to_string(userSimCount) + ". ERROR\n(" + reason + ")");
}

// Equal counts plus every key of the first run found in the second mean both hold the same keys,
// so no reverse search is needed. The first difference ends the check and its reason goes to the
// description text.
bool SimulationController::SDValidation(const SimulationData& a, const SimulationData& b) {
    if (a.results.Count() != b.results.Count()) {
        RepeatUserSimulation("RESULTS COUNT DOES NOT MATCH");
        return false;
    }
    for (const auto& [key, result] : a.results) {
        const SimulationResult* other = b.results.Find(key);
        if (!other) {
            RepeatUserSimulation("KEY MISSING");
            return false;
        }
        if (!MetricsFuncitions::SimErrorAcceptable(result, *other)) {
            RepeatUserSimulation("DISTANCE MISMATCH");
            return false;
        }
    }
    return true;
}

// Despite the name, the longer of the two distances is kept, not their mean: 120.5 and 121 give
// 121. A key found only in the first run keeps its own distance, and one found only in the second
// is left out.
SimulationData SimulationController::AverageSimulations(const SimulationData& a, const SimulationData& b) {
    // Written in the order of the wind chart rather than of the landings, so that a hill file
    // simulated again differs only where a distance did.
    SimulationData combined;
    for (int w = 0; w <= static_cast<int>(WindIndex::MAIN); ++w) {
        for (SimIndex sim : {SimIndex::MAX, SimIndex::MIN}) {
            const SimulationKey key(static_cast<WindIndex>(w), sim);
            const SimulationResult* result = a.results.Find(key);
            if (!result) continue;
            const SimulationResult* other = b.results.Find(key);
            const float distance = other ? std::max(result->distance, other->distance) : result->distance;
            combined.AddResult(SimulationResult::OfPreset(result->wind_index, sim, distance));
        }
    }
    return combined;
}

void SimulationController::SwitchHillColliders(bool on) {
    for (auto* inrun : GameObject::FindObjectsOfType<CreateColliderInrun>()) inrun->SwitchPC2DForSimulation(on);
    for (auto* slope : GameObject::FindObjectsOfType<CreateColliderSlope>()) slope->SwitchPC2DForSimulation(on);
}

void SimulationController::UserRequest() {
    userSimCount = 0;
    SetCustomTxt("...");
    UserRequestPass();
}

// Restarts the routine without resetting the attempt count, which only UserRequest does. Stopping
// the earlier routine keeps two of them from replacing each other's simulation.
void SimulationController::UserRequestPass() {
    if (UserRequestSim) StopCoroutine(*UserRequestSim);
    UserRequestSim = StartCoroutine(UserRequestRoutine());
}

bool SimulationController::IsRequestRunning() const { return UserRequestSim && IsRoutineRunning(*UserRequestSim); }

Routine SimulationController::UserRequestRoutine() {
    SwitchHillColliders(false);
    std::vector<SimulationData> runs;
    std::optional<std::pair<size_t, size_t>> agreed;
    while (!agreed) {
        ++userSimCount;
        // The reference is looked up again after every frame, because the object can be destroyed
        // while the routine is suspended.
        Ref<GameObject> object;
        if (Simulation* simulation = CreateSimulation(SimulationVariant::FULL, SimulationType::ONE_TIME, true))
            object = Ref<GameObject>(&simulation->GetGameObject());
        while (object.Get() && !object->GetComponent<Simulation>()->IsFinished()) {
            // The first attempt fills 0 to 50 percent and each later one 50 to 100, since at least
            // two runs are needed. A run at 0.4 shows 20 % on the first attempt and 70 % on the
            // second.
            const float later = userSimCount > 1 ? 0.5f : 0.0f;
            const float progress = object->GetComponent<Simulation>()->GetSimulationProgress();
            SetProgressText(std::clamp(0.5f * progress + later, 0.0f, 1.0f) * 100);
            co_await NextFrame{};
        }
        if (!object.Get()) co_return;  // nothing to fly: no hill, or the run was taken away
        runs.push_back(object->GetComponent<Simulation>()->GetResults());
        // Drops the oldest run once more than KeptRuns are held, which bounds both memory and the
        // number of pairs compared.
        if (runs.size() > KeptRuns) runs.erase(runs.begin());
        // Any two kept runs may agree, not just neighbours: run 3 can match run 1 after run 2
        // matched neither. With a single run there is no pair, so the loop always flies a second.
        for (size_t i = 0; i < runs.size() && !agreed; ++i)
            for (size_t j = i + 1; j < runs.size() && !agreed; ++j)
                if (SDValidation(runs[i], runs[j])) agreed = {i, j};
    }
    SetCustomTxt("FINISHING DATA");
    SetProgressText(99);
    co_await WaitForSeconds(1);
    SimulationData SD = AverageSimulations(runs[agreed->first], runs[agreed->second]);
    // The hash ties the distances to this hill record, and GetDistancesSafe uses stored results
    // only while it matches. It has to be set before either save callback receives the data.
    if (const HillData* hillRecord = Record()) SD.hash = hillRecord->CalculateHash();
    if (onSave) onSave(SD);
    SimulationHooks::Current().saveSimulationResult(SD);
    SetCustomTxt("COMPLETED");
    SetProgressText(100);
    co_await WaitForSeconds(0.5);
    // Cleared before EndRequest so that IsRequestRunning is already false when the hill view hook
    // runs. RunOnEnded isn't used here, as it would stop the very routine that is executing.
    UserRequestSim.reset();
    EndRequest();
}

void SimulationController::EndRequest() {
    BreakSimulation();
    SwitchHillColliders(true);
    SimulationHooks::Current().switchToHillView();
}

void SimulationController::RunOnEnded() {
    if (UserRequestSim) StopCoroutine(*UserRequestSim);
    UserRequestSim.reset();
    EndRequest();
}

void SimulationController::CancelSimulation() { RunOnEnded(); }
