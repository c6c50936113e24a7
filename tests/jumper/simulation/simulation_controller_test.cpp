// The simulation controller: when two full runs agree, how they combine, and the live range it
// gives the computer jumps of a hill without valid stored results, found beside the jumper.
#include "jumper/simulation/simulation_controller.h"
#include "engine/core/game_object.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/finder.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/simulation/metrics_funcitions.h"
#include "jumper/simulation/simulation_range.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

SimulationData Flown(std::initializer_list<std::pair<SimulationKey, float>> results) {
    SimulationData data;
    for (const auto& [key, distance] : results)
        data.AddResult(SimulationResult::OfPreset(key.Value1, key.Value2, distance));
    return data;
}

const SimulationKey CalmMax{WindIndex::WIND_A0_D0, SimIndex::MAX};
const SimulationKey HeadMin{WindIndex::WIND_A100_D0, SimIndex::MIN};

struct AgreementCase {
    const char* name;
    SimulationData other;
    bool agrees;
    const char* reason;  // shown from the second attempt on
};

TEST(SimulationController, TwoRunsAgreeOnlyWithinEveryJumpersTolerance) {
    const SimulationData first = Flown({{CalmMax, 200}, {HeadMin, 100}});
    const AgreementCase cases[] = {
        {"close", Flown({{CalmMax, 205.9f}, {HeadMin, 124}}), true, ""},
        {"one result less", Flown({{CalmMax, 200}}), false, "RESULTS COUNT DOES NOT MATCH"},
        {"another key", Flown({{CalmMax, 200}, {{WindIndex::WIND_A100_D4, SimIndex::MIN}, 100}}), false, "KEY MISSING"},
        // 6 m exactly is not within 6 m, nor 30 m within 30 m
        {"6 m apart", Flown({{CalmMax, 194}, {HeadMin, 100}}), false, "DISTANCE MISMATCH"},
        {"weak 30 m apart", Flown({{CalmMax, 200}, {HeadMin, 130}}), false, "DISTANCE MISMATCH"},
        {"weak 21 % apart", Flown({{CalmMax, 200}, {HeadMin, 127}}), false, "DISTANCE MISMATCH"},
    };
    for (const AgreementCase& c : cases) {
        SimulationController controller;
        controller.userSimCount = 2;
        EXPECT_EQ(controller.SDValidation(first, c.other), c.agrees) << c.name;
        const std::string shown = c.agrees ? "" : std::string("ATTEMPT: 2. ERROR\n(") + c.reason + ")";
        EXPECT_EQ(controller.descText, shown) << c.name;
    }
    SimulationController firstAttempt;
    firstAttempt.userSimCount = 1;
    EXPECT_FALSE(firstAttempt.SDValidation(first, Flown({{CalmMax, 100}})));
    EXPECT_EQ(firstAttempt.descText, "");  // nothing shown on the first run
    SimulationResult a = SimulationResult::OfPreset(WindIndex::WIND_A0_D0, SimIndex::MAX, 100);
    SimulationResult b = a;
    b.distance = 97;  // 3 m is 3 % of 100
    EXPECT_FALSE(MetricsFuncitions::SimErrorAcceptable(a, b));
    b.distance = 97.1f;
    EXPECT_TRUE(MetricsFuncitions::SimErrorAcceptable(a, b));
}

TEST(SimulationController, AgreedRunsCombineToTheLongerDistanceInTheOrderOfTheWindChart) {
    const SimulationData a = Flown({{HeadMin, 90}, {CalmMax, 120}});
    const SimulationData b = Flown({{CalmMax, 118}, {HeadMin, 95}});
    const SimulationData combined = SimulationController::AverageSimulations(a, b);
    ASSERT_EQ(combined.results.Count(), 2);
    EXPECT_EQ(combined.results.begin()->first, HeadMin);  // D0 comes before the calm
    EXPECT_FLOAT_EQ(combined.results.Find(HeadMin)->distance, 95);
    EXPECT_FLOAT_EQ(combined.results.Find(CalmMax)->distance, 120);
    EXPECT_FLOAT_EQ(combined.results.Find(HeadMin)->wind_strength, 2.5f);
    EXPECT_TRUE(combined.IsSimulationCompleted());
}

class LiveRange : public EngineStoreTest {
protected:
    LiveRange() { engineOptions = {.headless = true, .frameTime = 1.0f / 60}; }
};

// A hill without valid stored results takes the range of the test jumpers flying beside the
// player's jumper, which the finder gives from the jumper's holder.
TEST_F(LiveRange, AHillWithoutStoredResultsTakesTheTestJumpersBesideThePlayer) {
    SyntheticHill hill = SyntheticHill::Build();
    hill.Spawn();
    GameModeManager::GameModel = GameModel::Create(GameMode::TOURNAMENT, nullptr, std::nullopt);
    GameObject* root = GameObject::Create(JumperObjectNames::Root);
    GameObject::Create(JumperObjectNames::Control, root);
    auto* controller = GameObject::Create(SimulationController::ObjectName, root)->AddComponent<SimulationController>();
    controller->SetHill(*hill.hill);
    controller->PlayNewSimulation();
    Simulation* simulation = controller->Current();
    ASSERT_NE(simulation, nullptr);
    EXPECT_EQ(simulation->Count(), 4);  // outside the play scene: the creator's four winds
    ASSERT_TRUE(engine->RunUntil([&] { return simulation->IsFinished(); }, 60 * 60));
    Finder::Find();

    HillData stale;
    stale.construction.k_point = 120;
    stale.construction.hill_size = 140;
    stale.simulation_data.hash = "made for another hill";
    const HillDistanceRange range = SimulationRange::ForHill(stale, 90, 1);
    EXPECT_FALSE(range.fromStoredData);
    const std::vector<float> live = simulation->GetDistances();
    EXPECT_EQ(range.distances, (std::array<float, 2>{live.front(), live.back()}));
    EXPECT_NE(range.distances, SimulationRange::Fallback(120, 140));
}

}  // namespace
