// One whole test jump, gate to landing, headless: how much faster than real time the jump's
// physics runs (target: at least 2,000 times). Reported as the counter "x_realtime".
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/simulation/sim_control.h"
#include "jumper/simulation/sim_trigger.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/synthetic_hill.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WholeTestJump(benchmark::State& state) {
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    SyntheticHill h = SyntheticHill::Build();
    h.Spawn();
    GameObject* jumper = JumperBody::Create(nullptr, PlayerType::SIMULATION, *h.hill, WindIndex::WIND_A0_D0);
    auto* control = jumper->GetComponent<SimControl>();
    auto* trigger = jumper->GetComponent<SimTrigger>();
    auto* manager = jumper->GetComponent<StateManager>();
    float distance = -1;
    trigger->onLanded = [&distance](float d) { distance = d; };
    engine.RunFrame();
    double simulated = 0;
    for (auto _ : state) {
        distance = -1;
        double start = Time::GameTime();
        control->SetProperties({});
        manager->ResetState(false);  // back at the gate
        control->PlaySim();
        engine.RunUntil([&] { return distance >= 0; }, 60 * 30);
        simulated += Time::GameTime() - start;
        benchmark::DoNotOptimize(distance);
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeTestJump)->Unit(benchmark::kMillisecond);

}  // namespace
