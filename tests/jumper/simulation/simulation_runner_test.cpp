// The test-jumper runner: the configurations of each variant, a whole full run of 79 test jumpers
// flown at once on one hill, the report of each landing and the live range.
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "foundation/games/game_mode_manager.h"
#include "jumper/simulation/simulation.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// One row of the table below: a variant and how many test jumpers it must configure.
struct VariantCase {
    SimulationVariant variant;
    size_t count;
};

TEST(SimulationConfigurations, EachVariantHasItsTestJumpers) {
    for (const VariantCase c : {VariantCase{SimulationVariant::HILL_CREATOR, 4},
                                {SimulationVariant::PLAY_MODE, 2},
                                {SimulationVariant::FULL, 79},
                                {SimulationVariant::SINGLE, 1}}) {
        const std::vector<SimData> sims = Simulation::Configurations(c.variant);
        ASSERT_EQ(sims.size(), c.count);
        for (size_t i = 0; i < sims.size(); ++i) {
            // The index stored in the parameters must match the position in the list, counted from
            // 0 in each variant.
            EXPECT_EQ(sims[i].c_parameters.internal_index, static_cast<int>(i));
            EXPECT_FLOAT_EQ(sims[i].c_parameters.angleStart, 15);
            EXPECT_FLOAT_EQ(sims[i].c_parameters.bounceTransitionDuration, 0.75f);
            // The strength of a jumper shows in its skill levels: MAX has 3 in both skis and stab,
            // MIN has 0 in both, whatever the variant.
            const int level = sims[i].sim_index == SimIndex::MAX ? 3 : 0;
            EXPECT_EQ(sims[i].c_parameters.profile.props.skis, level);
            EXPECT_EQ(sims[i].c_parameters.profile.props.stab, level);
        }
    }
    // The strong jumper comes first and the weak one second. GetDistances gives its range the
    // other way round, with the weak jumper's distance in front.
    const std::vector<SimData> play = Simulation::Configurations(SimulationVariant::PLAY_MODE);
    EXPECT_EQ(play[0].wind_index, WindIndex::MAIN);
    EXPECT_EQ(play[0].sim_index, SimIndex::MAX);
    EXPECT_EQ(play[1].sim_index, SimIndex::MIN);
    EXPECT_EQ(play[1].c_parameters.color.a, 0);  // invisible beside the player
    EXPECT_EQ(Simulation::Configurations(SimulationVariant::SINGLE)[0].sim_index, SimIndex::MIN);
}

TEST(SimulationConfigurations, TheFullSetFliesThreeAnglesPerWindAndFourWeakJumpers) {
    const std::vector<SimData> full = Simulation::Configurations(SimulationVariant::FULL);
    for (int w = 0; w < 25; ++w) {
        const float angles[] = {0, -1, 0.2f};
        for (int copy = 0; copy < 3; ++copy) {
            // Each wind takes three neighbouring entries that differ in their end angle: wind 12
            // has entries 36, 37 and 38, with 0, -1 and 0.2 degrees. The 25 winds together fill
            // entries 0 to 74.
            const SimData& s = full[static_cast<size_t>(3 * w + copy)];
            EXPECT_EQ(s.wind_index, static_cast<WindIndex>(w));
            EXPECT_EQ(s.sim_index, SimIndex::MAX);
            EXPECT_FLOAT_EQ(s.c_parameters.angleEnd, angles[copy]);
            EXPECT_EQ(s.c_parameters.trailsEnabled, Simulation::GetTrailsON(s.wind_index));
        }
    }
    const WindIndex weak[] = {WindIndex::WIND_A100_D0, WindIndex::WIND_A100_D4, WindIndex::WIND_A100_D8,
                              WindIndex::WIND_A100_D12};
    for (int i = 0; i < 4; ++i) {
        // The weak jumpers follow the 75 strong ones, at entries 75 to 78, which makes up the 79
        // of the full set.
        const SimData& s = full[static_cast<size_t>(75 + i)];
        EXPECT_EQ(s.wind_index, weak[i]);
        EXPECT_EQ(s.sim_index, SimIndex::MIN);
        EXPECT_FALSE(s.c_parameters.trailsEnabled);
        EXPECT_EQ(s.c_parameters.color, ColorS(1, 1, 1, 1));
    }
    // green, yellow, orange, red for the diagonal winds, gray for the others
    EXPECT_EQ(Simulation::GetColor(WindIndex::WIND_A100_D0), ColorS(30 / 255.0f, 1, 170 / 255.0f, 1));
    EXPECT_EQ(Simulation::GetColor(WindIndex::WIND_A100_D12), ColorS(1, 30 / 255.0f, 44 / 255.0f, 1));
    EXPECT_EQ(Simulation::GetColor(WindIndex::WIND_A50_D3), ColorS(180 / 255.0f, 180 / 255.0f, 180 / 255.0f, 1));
}

TEST(SimulationDataStructure, EveryPairHasItsCellAndTolerances) {
    // Counts how many pairs of wind and jumper land on each cell index; a new key starts at 0. The
    // 26 winds give 52 pairs, so 51 different keys with two hits at -1 mean that no two preset
    // pairs share a cell.
    std::map<int, int> cells;
    for (int w = 0; w <= static_cast<int>(WindIndex::MAIN); ++w) {
        for (SimIndex sim : {SimIndex::MAX, SimIndex::MIN}) {
            const std::optional<SimData> s = SimulationDataStructure::GetSim(static_cast<WindIndex>(w), sim);
            ASSERT_TRUE(s);
            ++cells[s->index];
            EXPECT_FLOAT_EQ(s->distance_difference_allowed, sim == SimIndex::MAX ? 6 : 30);
            EXPECT_FLOAT_EQ(s->percentage_error_allowed, sim == SimIndex::MAX ? 0.03f : 0.2f);
            if (sim == SimIndex::MIN) {
                EXPECT_EQ(s->collision_detection, CollisionDetectionMode2D::DISCRETE);
            }
        }
    }
    // 25 strong cells, 25 weak ones, and the game's wind twice at -1.
    EXPECT_EQ(cells.size(), 51u);
    EXPECT_EQ(cells[-1], 2);
    EXPECT_EQ(SimulationDataStructure::GetSim(WindIndex::WIND_A100_D5, SimIndex::MAX)->index, 9);
    // The weak cell lies 25 after the strong one of the same wind, here 9 + 25 = 34.
    EXPECT_EQ(SimulationDataStructure::GetSim(WindIndex::WIND_A100_D5, SimIndex::MIN)->index, 34);
    EXPECT_EQ(SimulationDataStructure::GetSim(WindIndex::WIND_A0_D0, SimIndex::MAX)->index, 12);
    // Among strong jumpers the collision mode depends on the wind: D12 at full strength is
    // continuous while D2 is discrete. The loop above has already shown that weak ones are
    // discrete in every wind.
    EXPECT_EQ(SimulationDataStructure::GetSim(WindIndex::WIND_A100_D12, SimIndex::MAX)->collision_detection,
              CollisionDetectionMode2D::CONTINUOUS);
    EXPECT_EQ(SimulationDataStructure::GetSim(WindIndex::WIND_A100_D2, SimIndex::MAX)->collision_detection,
              CollisionDetectionMode2D::DISCRETE);
}

// Gives each test a spawned synthetic hill and a tournament game model, and makes simulations on
// that hill. A test that needs another game model replaces it before calling Make, because the
// model decides at creation whether test jumpers appear.
class SimulationRun : public EngineStoreTest {
protected:
    // The options are set in the constructor because gtest runs it before SetUp, so they are in
    // place when the base SetUp runs.
    SimulationRun() { engineOptions = {.headless = true, .frameTime = 1.0f / 60}; }
    void SetUp() override {
        EngineStoreTest::SetUp();
        built = SyntheticHill::Build();
        built->Spawn();
        GameModeManager::GameModel = GameModel::Create(GameMode::TOURNAMENT, nullptr, std::nullopt);
    }
    // Each call adds a new object with its own Simulation, so one test can hold several on the
    // same hill. The jumpers don't push off until PlaY is called.
    Simulation* Make(SimulationVariant variant, std::function<void()> onFinished = nullptr) {
        auto* simulation = GameObject::Create("SIMULATION")->AddComponent<Simulation>();
        simulation->Create(hill(), variant, SimulationType::ONE_TIME, std::move(onFinished));
        return simulation;
    }

    // Empty until SetUp has built the hill, so hill() may be called only after that.
    std::optional<SyntheticHill> built;
    JumpHill& hill() { return *built->hill; }
};

// All 79 start at one gate in one frame; with jumpers colliding, a good few of them stay stuck in
// the in-run behind the others.
TEST_F(SimulationRun, AllSeventyNineTestJumpersOfAFullRunLand) {
    int finishedCalls = 0;
    Simulation* simulation = Make(SimulationVariant::FULL, [&] { ++finishedCalls; });
    ASSERT_EQ(simulation->Count(), 79);
    const int jumpers = LayerMask::NameToLayer("PlayerObjects");
    EXPECT_EQ(simulation->Sim(0)->Layer(), jumpers);
    // The test jumpers share one layer, and that layer must ignore itself or they would block each
    // other at the gate.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(jumpers, jumpers));
    engine->RunFrame();
    simulation->PlaY();
    ASSERT_TRUE(engine->RunUntil([&] { return simulation->IsFinished(); }, 60 * 120));
    EXPECT_EQ(finishedCalls, 1);
    // 79 landings leave 29 results, since results are keyed by wind and jumper strength. The three
    // angles flown in one wind share a key, which gives 25 strong results, and the four weak
    // jumpers add 4.
    EXPECT_EQ(simulation->GetResults().results.Count(), 29);
    EXPECT_GT(simulation->GetSimulationProgress(), 0.5f);
    // The jumpers are looked up one frame after the finish, when a ONE_TIME run must have removed
    // them all.
    engine->RunFrame();
    for (int i = 0; i < 79; ++i) EXPECT_EQ(simulation->Sim(i), nullptr) << "ONE_TIME jumper " << i << " stays";
    // The head wind carries the strong jumper further than calm air, and further than the weak one.
    const SimulationResults& r = simulation->GetResults().results;
    // Find gives a pointer that is read directly here, which relies on the full run having stored
    // a result for each of these pairs.
    const float head = r.Find({WindIndex::WIND_A100_D0, SimIndex::MAX})->distance;
    EXPECT_GT(head, r.Find({WindIndex::WIND_A0_D0, SimIndex::MAX})->distance);
    EXPECT_LT(r.Find({WindIndex::WIND_A100_D0, SimIndex::MIN})->distance, head);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

TEST_F(SimulationRun, ThePlaySceneRangeComesFromLandingsElsePredictionsElseTheFallback) {
    Simulation* simulation = Make(SimulationVariant::PLAY_MODE);
    engine->RunFrame();
    // Before the push-off neither flies: both fall back to a draw within 0.75 K .. 1.1 HS.
    hill().kPoint = 90;
    hill().hillSize = 100;
    // With K 90 and HS 100 the bounds are 0.75 * 90 = 67.5 m and 1.1 * 100 = 110 m. The draw is
    // random, so only the bounds can be tested.
    for (float d : simulation->GetDistances()) {
        EXPECT_GE(d, 67.5f);
        EXPECT_LE(d, 110);
    }
    // A second simulation flies to the end, so its range comes from real landings; the first one
    // was never started.
    auto* fresh = Make(SimulationVariant::PLAY_MODE);
    engine->RunFrame();
    fresh->PlaY();
    ASSERT_TRUE(engine->RunUntil([&] { return fresh->IsFinished(); }, 60 * 60));
    const std::vector<float> range = fresh->GetDistances();
    ASSERT_EQ(range.size(), 2u);
    EXPECT_LT(range[0], range[1]);  // the weak jumper lands shorter
    EXPECT_GT(range[0], 40);
}

TEST_F(SimulationRun, OutsideGamesWithSimulationNoTestJumperIsMadeAndTheFallbackStands) {
    // This replaces the tournament model from SetUp and has to happen before Make, which then
    // creates no jumpers.
    GameModeManager::GameModel = GameModel::Create(GameMode::TRAINING, nullptr, std::nullopt);
    hill().kPoint = 100;
    hill().hillSize = 120;
    Simulation* simulation = Make(SimulationVariant::PLAY_MODE);
    EXPECT_EQ(simulation->Count(), 0);
    // With no jumpers at all the range is the exact fallback, not a draw within it: 0.75 * 100 =
    // 75 and 1.1 * 120 = 132.
    EXPECT_EQ(simulation->GetDistances(), (std::vector<float>{75, 132}));
}

TEST_F(SimulationRun, ACompletionActionThatThrowsIsLoggedAndTheRunStillEnds) {
    GameModeManager::GameModel.reset();  // configurations only, nobody flies
    Simulation* simulation = Make(SimulationVariant::PLAY_MODE, [] { throw std::runtime_error("no panel"); });
    const std::vector<SimData> pair = Simulation::Configurations(SimulationVariant::PLAY_MODE);
    LogCapture log;
    // The landings are reported by hand in place of flights. The run counts as finished only when
    // both configured jumpers have reported, so the throwing action runs inside the second call.
    simulation->ReportDistance(pair[0], 101);
    EXPECT_FALSE(simulation->IsFinished());
    simulation->ReportDistance(pair[1], 88);
    EXPECT_TRUE(simulation->IsFinished());
    // The exception must not escape ReportDistance: its text goes to the error log and to
    // completionError, and the result reported last is still stored.
    EXPECT_EQ(log.Lines(LogLevel::ERROR), (std::vector<std::string>{"ERROR: no panel"}));
    EXPECT_EQ(simulation->completionError, "no panel");
    EXPECT_EQ(simulation->GetResults().results.Find({WindIndex::MAIN, SimIndex::MIN})->distance, 88);
}

}  // namespace
