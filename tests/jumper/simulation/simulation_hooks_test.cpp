// The hill creator's side of the simulation: what a simulate-and-save request tells the creator
// above the jumper through the hooks it installs (the agreed results once, the end once), the
// panel the request fills, and the creator's test jumpers drawn with their trails.
#include "jumper/simulation/simulation_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "jumper/simulation/hill_simulation.h"
#include "jumper/simulation/sim_figure.h"
#include "jumper/simulation/simulation_controller.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

namespace {

TEST_F(StoredHillTest, ASimulateAndSaveRequestHandsTheCreatorItsResultsAndEnds) {
    std::optional<HillComplexData> venue = ReadBuiltInVenue(0);
    ASSERT_TRUE(venue);
    std::vector<SimulationData> saved;
    int hillViews = 0;
    SimulationHooks& hooks = SimulationHooks::Current();
    hooks.saveSimulationResult = [&](const SimulationData& results) { saved.push_back(results); };
    hooks.switchToHillView = [&] {
        EXPECT_EQ(saved.size(), 1u);  // the view changes once the results are kept
        ++hillViews;
    };

    const HillSimulationOutcome outcome = HillSimulation::SimulateAndSave(*venue, 0);
    ASSERT_TRUE(outcome.data) << outcome.error;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(hillViews, 1);
    EXPECT_EQ(saved[0].hash, venue->hills[0].CalculateHash());
    EXPECT_EQ(saved[0].results.Count(), 29);
    EXPECT_EQ(saved[0], *outcome.data);
}

}  // namespace

namespace {

class CreatorView : public EngineStoreTest {
protected:
    CreatorView() { engineOptions = {.headless = true, .frameTime = 1.0f / 60}; }
    void SetUp() override {
        EngineStoreTest::SetUp();
        SceneManager::Register(ScenesNumeration::CreatorScene, "Creator", nullptr);
        SceneManager::LoadScene(ScenesNumeration::CreatorScene);
        engine->RunFrame();
        hill = SyntheticHill::Build();
        hill.Spawn();
        GameModeManager::GameModel = GameModel::Create(GameMode::TOURNAMENT, nullptr, std::nullopt);
        controller = GameObject::Create(SimulationController::ObjectName)->AddComponent<SimulationController>();
        controller->SetHill(*hill.hill);
    }

    SyntheticHill hill;
    SimulationController* controller = nullptr;
};

// The creator's four test jumpers are drawn in the colours of their winds; each one that lands
// hides, leaves its flight drawn under "TrailsSimCopy" and asks the creator for the next pass.
TEST_F(CreatorView, TestJumpersAreDrawnAndLeaveTheirFlightsBehind) {
    int passes = 0;
    SimulationHooks::Current().playNewSimulationPass = [&] { ++passes; };
    Simulation* simulation = controller->CreateSimulation(std::nullopt, std::nullopt, true);
    ASSERT_NE(simulation, nullptr);
    ASSERT_EQ(simulation->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        GameObject* sim = simulation->Sim(i);
        ASSERT_NE(sim->transform.Find("Image"), nullptr);
        ASSERT_NE(SimFigure::Trail(*sim), nullptr);
    }
    const MeshRenderer* figure = simulation->Sim(3)->transform.Find("Image")->Owner().GetComponent<MeshRenderer>();
    EXPECT_EQ(figure->GetMaterial()->color, Simulation::GetColor(WindIndex::WIND_A100_D12).Color());
    ASSERT_TRUE(engine->RunUntil([&] { return simulation->IsFinished(); }, 60 * 60));
    EXPECT_EQ(passes, 4);

    GameObject* copies = GameObject::Find(SimFigure::TrailsCopyName);
    ASSERT_NE(copies, nullptr);
    // The configurations' cells on the wind chart: D0, D4, D8 and D12 at full strength.
    for (const char* name : {"Trails0", "Trails4", "Trails24", "Trails20"}) {
        Transform* drawn = copies->transform.Find(name);
        ASSERT_NE(drawn, nullptr) << name;
        const TrailRenderer* trail = drawn->Owner().GetComponent<TrailRenderer>();
        EXPECT_FALSE(trail->emitting) << name;
        EXPECT_GT(trail->PositionCount(), 10) << name;
        EXPECT_FLOAT_EQ(trail->colorGradient.Evaluate(0).a, 0.6f) << name;
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* sim = simulation->Sim(i);
        EXPECT_EQ(sim->transform.LocalScale(), glm::vec3(0));
        EXPECT_EQ(SimFigure::Trail(*sim)->PositionCount(), 0);  // a fresh trail for the next flight
    }
}

// The request fills the creator's panel; its "Cancel" ends the request and takes the creator
// back to its hill view, with the button's sound.
TEST_F(CreatorView, ThePanelShowsTheRequestAndItsCancelEndsIt) {
    GameObject* panel = GameObject::Create(SimulationPanel::ObjectName);
    panel->transform.SetLocalScale(glm::vec3(0));
    GameObject* box = GameObject::Create("Box", panel);
    Text* desc = GameObject::Create("Desc", box)->AddComponent<Text>();
    Text* progress = GameObject::Create("Progress", box)->AddComponent<Text>();
    Button* cancel = GameObject::Create("Cancel", box)->AddComponent<Button>();
    bool stale = false;
    cancel->onClick.AddListener([&] { stale = true; });
    int hillViews = 0;
    int sounds = 0;
    SimulationHooks::Current().switchToHillView = [&] { ++hillViews; };
    SimulationHooks::Current().buttonSound = [&] { ++sounds; };

    controller->UserRequest();
    EXPECT_EQ(panel->transform.LocalScale(), glm::vec3(1));
    EXPECT_EQ(desc->GetText(), "...");
    for (int i = 0; i < 120; ++i) engine->RunFrame();
    ASSERT_TRUE(controller->IsRequestRunning());
    EXPECT_EQ(progress->GetText(), controller->progressText);
    EXPECT_NE(progress->GetText(), "0 %");  // the first run is under way

    cancel->onClick.Invoke();
    EXPECT_FALSE(controller->IsRequestRunning());
    EXPECT_FALSE(stale);
    EXPECT_EQ(hillViews, 1);
    EXPECT_EQ(sounds, 1);
    engine->RunFrame();
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(SimulationController::SimulationTag).size(), 1u);
    EXPECT_EQ(controller->Current()->Count(), 79);
    EXPECT_EQ(controller->Current()->GetGameObject().transform.ChildCount(), 0u);  // the test jumpers are gone
}

}  // namespace
