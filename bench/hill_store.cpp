// The first-start refresh: all 29 built-in venues read from their resources and stored into an
// empty hill store. It should take under a second.
#include "app/process_state.h"
#include "engine/store/store.h"
#include "hill/store/built_in_hills_refresh.h"
#include "hill/store/hill_loader_xml.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void BM_FirstStartRefresh(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = std::filesystem::temp_directory_path() / ("skijump-bench-hills-" + std::to_string(run++));
        std::filesystem::remove_all(folder);
        auto store = Store::Open(folder);
        Store::SetCurrent(store.get());
        state.ResumeTiming();

        BuiltInHillsRefresh refresh;
        while (!refresh.Step()) {}
        if (refresh.Converted() != BuiltInHillsRefresh::VenueCount) state.SkipWithError("not every venue was stored");

        state.PauseTiming();
        ResetProcessState();
        store.reset();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStartRefresh)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LightLoadOfEveryBuiltInVenue(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "skijump-bench-hills-light";
    std::filesystem::remove_all(folder);
    auto store = Store::Open(folder);
    Store::SetCurrent(store.get());
    BuiltInHillsRefresh refresh;
    while (!refresh.Step()) {}
    for (auto _ : state) {
        BuiltInHillsRefresh check;
        while (!check.Step()) {}
        benchmark::DoNotOptimize(check.Done());
    }
    ResetProcessState();
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LightLoadOfEveryBuiltInVenue)->Unit(benchmark::kMillisecond);

}  // namespace
