// Building the forest of a 64 × 64 venue map at the forest count the start-up gives (setting 6,
// up to 5,000 trees) and at the largest setting, from the real catalogue's trees and rocks, into a
// headless scene. Part of the terrain build's 150 ms.
#include "app/process_state.h"
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "terrain/forest/forest_generator.h"
#include "terrain/maps/height_map_generator_extender.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace {

// `range(0)` is the forest count setting, stored before the forest is generated.
void BM_ForestBuild(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder("forest");
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    Engine engine{EngineOptions{}};
    GlobalVariables::SetSettings(SettingsType::FOREST_COUNT_MAX, static_cast<int>(state.range(0)));
    HillComplexData venue;
    venue.terrain.forest_prefabs =
        std::vector<TerrainObjectSlot>{{"BrokenVector/LowPolyTreePack/Prefabs/", "Tree Type1 01"},
                                       {"BrokenVector/LowPolyTreePack/Prefabs/", "Tree Type1 03"},
                                       {"BrokenVector/LowPolyRockPack/Prefabs/", "Rock Type2 01"}};
    venue.terrain.forest_density = 5;
    // Stores a copy, so the venue's trees and density have to be set above this line.
    HillOpened::current_complex = venue;
    constexpr int N = 64;
    FloatMap heights = FloatMap::Square(N);
    // Waves between 20 and 100: x = 0 gives 60 for every z, and x = 8 with z = 0 gives nearly 100.
    for (int x = 0; x < N; ++x)
        for (int z = 0; z < N; ++z) heights(x, z) = 60.0f + 40.0f * std::sin(x * 0.2f) * std::cos(z * 0.15f);
    // The same heights that Generate is given below, so the shared copy and the argument agree.
    HeightMapGeneratorExtender::heightMapCopy = heights;
    // One normal for each of the 64 × 64 cells, all pointing straight up whatever the slope of the
    // heights.
    const std::vector<glm::vec3> normals(N * N, glm::vec3(0, 1, 0));
    const FloatMap reversed = FloatMap::Square(N, 1.0f);
    auto* forest = GameObject::Create("generator")->AddComponent<ForestGenerator>();
    size_t trees = 0;
    for (auto _ : state) {
        // Timed together with Generate: it drops what the component kept from the previous pass,
        // whose objects are already destroyed.
        forest->Clear();
        GameObject* root = forest->Generate(heights, normals, 10.0f, 286, true, 1.0f, reversed);
        // Counted before the root is destroyed; the counter reports the last pass.
        trees = forest->trees.size();
        state.PauseTiming();
        // Destroying the forest and running a frame happen with the clock stopped. Without them
        // the scene would gain another forest with every pass.
        Destroy(root);
        engine.RunFrame();
        state.ResumeTiming();
    }
    state.counters["trees"] = static_cast<double>(trees);
    // Cleared first, so that the current store does not point at a closed one.
    Store::SetCurrent(nullptr);
    store.reset();
    ResetProcessState();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_ForestBuild)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);
