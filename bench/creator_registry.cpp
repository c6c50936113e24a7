// Registering every property of the largest built-in venue in the creator's registry, as the
// creator does when it opens the venue: the venue and terrain entries with their 218 slots, the
// hill, in-run and landing-slope entries, and the entries of the selected side shape, stairs and
// fences. The cells are looked up by name in a headless scene that has none. Target: under 2 ms.
#include "app/process_state.h"
#include "bench/largest_played_hill.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "hill/venue/hill_opened.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RegisterLargestVenue(benchmark::State& state) {
    {
        Engine engine;
        LargestHill largest = FindLargestPlayedHill();
        HillOpened::current_complex = largest.venue;
        auto* storage = GameObject::Create("HillCreator")->AddComponent<HillCreatorVariablesStorage>();
        for (auto _ : state) {
            storage->SetVariables();
            benchmark::DoNotOptimize(HillCreatorVariablesStorage::MyDict.size());
        }
        state.counters["HS"] = static_cast<double>(largest.hill.construction.hill_size);
        state.counters["entries"] = static_cast<double>(HillCreatorVariablesStorage::MyDict.size());
    }
    ResetProcessState();
}
BENCHMARK(BM_RegisterLargestVenue)->Unit(benchmark::kMillisecond);

}  // namespace
