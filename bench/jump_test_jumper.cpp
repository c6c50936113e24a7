// Whole test jumps, gate to landing, headless: how much faster than real time the jump's physics
// runs, reported as the counter "x_realtime". Jumps again and again on a hill built once: a
// synthetic K70 hill, and built-in hills of K20, K120 and K200, every one at least 3,000 times
// real time. And as the simjump tool flies a built-in hill, its colliders built for each jump
// and torn down after it: K200 in at most 7 ms.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/game_meta_data.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/simulation/headless_hill.h"
#include "jumper/simulation/sim_control.h"
#include "jumper/simulation/sim_jump.h"
#include "jumper/simulation/sim_trigger.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/synthetic_hill.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Sends `jumper` from the gate again and again, one whole jump an iteration, and counts the
// simulated time.
void FlyFromTheGate(benchmark::State& state, Engine& engine, GameObject* jumper) {
    auto* control = jumper->GetComponent<SimControl>();
    auto* manager = jumper->GetComponent<StateManager>();
    float distance = -1;
    jumper->GetComponent<SimTrigger>()->onLanded = [&distance](float d) { distance = d; };
    engine.RunFrame();
    double simulated = 0;
    for (auto _ : state) {
        distance = -1;
        double start = Time::GameTime();
        control->SetProperties({});
        manager->ResetState(false);  // back at the gate
        control->PlaySim();
        engine.RunUntil([&] { return distance >= 0; }, 60 * 60);
        simulated += Time::GameTime() - start;
        if (distance < 0) state.SkipWithError("the test jumper did not land");
        benchmark::DoNotOptimize(distance);
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

void BM_WholeTestJump(benchmark::State& state) {
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    SyntheticHill h = SyntheticHill::Build();
    h.Spawn();
    FlyFromTheGate(state, engine, JumperBody::Create(nullptr, PlayerType::SIMULATION, *h.hill, WindIndex::WIND_A0_D0));
}
BENCHMARK(BM_WholeTestJump)->Unit(benchmark::kMillisecond);

struct BuiltInHill {
    HillComplexData venue;
    int hillIndex = -1;
};

// The built-in hill whose K point is nearest `k`.
BuiltInHill NearestBuiltInHill(float k) {
    BuiltInHill nearest;
    float bestGap = 1e9f;
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        std::ifstream file(std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_" + std::to_string(entry.CID) +
                           ".xml");
        std::stringstream text;
        text << file.rdbuf();
        std::optional<HillComplexData> venue = HillSerialization::Deserialize(text.str(), false).venue;
        if (!venue) continue;
        for (int i = 0; i < static_cast<int>(venue->hills.size()); ++i) {
            float gap = std::abs(venue->hills[i].construction.k_point - k);
            if (gap < bestGap) {
                bestGap = gap;
                nearest = {*venue, i};
            }
        }
    }
    return nearest;
}

// The built-in hill is built and its test jumper made once, as on the synthetic hill.
void BM_FlightOnBuiltInHill(benchmark::State& state) {
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    const BuiltInHill found = NearestBuiltInHill(static_cast<float>(state.range(0)));
    std::optional<HeadlessHill> hill = HeadlessHill::Build(found.venue, found.hillIndex);
    if (!hill) {
        state.SkipWithError("the hill has no jump");
        return;
    }
    GameObject* root = GameObject::Create("Flights");
    hill->Spawn(root);
    FlyFromTheGate(state, engine, JumperBody::Create(root, PlayerType::SIMULATION, *hill->hill, WindIndex::WIND_A0_D0));
    state.counters["K"] = found.venue.hills[found.hillIndex].construction.k_point;
}
BENCHMARK(BM_FlightOnBuiltInHill)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(120)->Arg(200);

void BM_SimJumpOnBuiltInHill(benchmark::State& state) {
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    const BuiltInHill hill = NearestBuiltInHill(static_cast<float>(state.range(0)));
    double simulated = 0;
    for (auto _ : state) {
        double start = Time::GameTime();
        std::optional<SimJumpFigures> figures =
            SimJump::Fly(hill.venue, hill.hillIndex, WindIndex::WIND_A0_D0, SimIndex::MAX);
        simulated += Time::GameTime() - start;
        if (!figures || figures->landing != "LANDED") state.SkipWithError("the test jumper did not land");
        benchmark::DoNotOptimize(figures);
    }
    state.counters["K"] = hill.venue.hills[hill.hillIndex].construction.k_point;
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimJumpOnBuiltInHill)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(120)->Arg(200);

}  // namespace
