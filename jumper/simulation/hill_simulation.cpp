#include "jumper/simulation/hill_simulation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "jumper/simulation/headless_hill.h"
#include "jumper/simulation/simulation_controller.h"

#include <memory>

namespace {

// A full run takes about 15 s of game time on a flying hill, slowed five-fold around the take-off;
// runs that agree come within a few.
constexpr int MaximumFrames = 60 * 60 * 20;

// The test jumpers fly only in games with simulation; outside the hill creator's scene those are
// the competitions, so without a game of its own the hill is simulated as for a tournament.
class SimulatingGame {
public:
    SimulatingGame() {
        if (GameModeManager::GameModel) return;
        GameModeManager::GameModel = GameModel::Create(GameMode::TOURNAMENT, nullptr, std::nullopt);
        own = true;
    }
    ~SimulatingGame() {
        if (own) GameModeManager::GameModel.reset();
    }
    SimulatingGame(const SimulatingGame&) = delete;
    SimulatingGame& operator=(const SimulatingGame&) = delete;

private:
    bool own = false;
};

}  // namespace

HillSimulationOutcome HillSimulation::SimulateAndSave(const HillComplexData& venue, int hillIndex) {
    HillSimulationOutcome outcome;
    std::optional<HeadlessHill> built = HeadlessHill::Build(venue, hillIndex);
    if (!built) {
        outcome.error = "hill " + std::to_string(hillIndex) + " cannot be built";
        return outcome;
    }
    std::unique_ptr<Engine> ownEngine;
    if (!Engine::Exists())
        ownEngine = std::make_unique<Engine>(EngineOptions{.headless = true, .frameTime = 1.0f / 60});
    Engine& engine = Engine::Current();
    SimulatingGame game;
    CommonFunctions::SeedRandom(RandomSeed);

    GameObject* root = GameObject::Create("HillSimulation");
    built->Spawn(root);
    auto* controller = GameObject::Create(SimulationController::ObjectName, root)->AddComponent<SimulationController>();
    controller->SetHill(*built->hill, &venue.hills[static_cast<size_t>(hillIndex)]);
    controller->onSave = [&outcome](const SimulationData& data) { outcome.data = data; };
    engine.RunFrame();
    controller->UserRequest();
    const bool ended = engine.RunUntil([&] { return !controller->IsRequestRunning(); }, MaximumFrames);
    outcome.runs = controller->userSimCount;
    if (!ended || !outcome.data) {
        outcome.data.reset();
        outcome.error = "hill " + std::to_string(hillIndex) + ": the test jumpers did not all land";
    }
    if (controller->IsRequestRunning()) controller->CancelSimulation();
    for (GameObject* run : GameObject::FindGameObjectsWithTag(SimulationController::SimulationTag)) Destroy(run);
    Destroy(root);
    engine.RunFrame();
    return outcome;
}
