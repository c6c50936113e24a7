// The first-start refresh: all 29 built-in venues read from their resources and stored into an
// empty hill store. It should take under a second.
#include "app/process_state.h"
#include "bench/scratch_folder.h"
#include "engine/store/store.h"
#include "hill/store/built_in_hills_refresh.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void BM_FirstStartRefresh(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = ScratchFolder("refresh");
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
    const auto folder = ScratchFolder("light-load");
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

// Opening the store of an installation with the built-in venues stored and `range(0)` venues the
// player made (copies of a built-in one). Opening should cost the same however many there are.
void BM_StoreOpen(benchmark::State& state) {
    const auto folder = ScratchFolder("store-open-" + std::to_string(state.range(0)));
    std::filesystem::remove_all(folder);
    {
        auto store = Store::Open(folder);
        Store::SetCurrent(store.get());
        BuiltInHillsRefresh refresh;
        while (!refresh.Step()) {}
        HillComplexData made =
            HillLoaderXml::LoadComplex(GameMetaData::hill_cids().front().CID, DataModel::HillType::BUILT_IN, true);
        for (int i = 0; i < state.range(0); ++i) HillLoaderXml::AddComplex(made, DataModel::HillType::CREATOR);
        store->Save();
        ResetProcessState();
    }
    for (auto _ : state) benchmark::DoNotOptimize(Store::Open(folder));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(100)->Arg(300);

}  // namespace
