// Building the played hill of the largest built-in venue, without terrain: as plain data (meshes
// and collider lines), and as the venue builder rebuilds it into a headless scene (hill objects,
// 2D colliders, meshes and decorations, distance lines and markers, the alignment into the play
// plane and the jumper). Target: under 50 ms at the highest models quality.
#include "app/process_state.h"
#include "bench/largest_played_hill.h"
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_model_builder.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The largest hill is looked up once, before the loop, and stays const, so each iteration builds
// the same model from the same input. The time covers Build, the triangle count and freeing the
// model at the end of the iteration.
void BM_BuildLargestPlayedHill(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder("hill-build");
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    const LargestHill largest = FindLargestPlayedHill();
    HillBuildOptions options;
    options.is_hill_to_play = true;
    options.colliderPointsQuantity = 100;
    size_t triangles = 0;
    for (auto _ : state) {
        const BuiltHillModel model = HillModelBuilder::Build(largest.hill, largest.venue.special, options);
        // Starts again at zero in each iteration, so the counter reports the triangles of one
        // build and not a sum that grows with the iteration count.
        triangles = 0;
        for (const auto* part : {&model.INRUN_3D, &model.SLOPE_3D, &model.ADDITION_3D}) {
            // Three indices make a triangle: a mesh with 300 indices adds 100.
            for (const MeshData& mesh : *part) triangles += mesh.triangles.size() / 3;
        }
        benchmark::DoNotOptimize(model);
    }
    state.counters["HS"] = static_cast<double>(largest.hill.construction.hill_size);
    state.counters["triangles"] = static_cast<double>(triangles);
    ResetProcessState();
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildLargestPlayedHill)->Unit(benchmark::kMillisecond);

// InitializeComplex is given neither venue nor hill, so both are put in place first: the venue in
// the store under its own CID, the played hill as the only entry of the game model's list. One
// builder serves the whole loop, so from the second iteration on it rebuilds over the previous
// result.
void BM_RebuildLargestPlayedHillInTheScene(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder("hill-build");
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    {
        // The inner block ends the engine's life before the process state is reset and the store
        // closed.
        Engine engine;
        LargestHill largest = FindLargestPlayedHill();
        // Settings are kept in the current store, so these writes must follow SetCurrent, and they
        // come before the first rebuild.
        GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
        GlobalVariables::SetSettings(SettingsType::MODELS_QUALITY, 5);
        HillLoaderXml::SaveComplex(largest.venue, largest.venue.CID, DataModel::HillType::BUILT_IN);
        const std::vector<HillData> hills = {largest.hill};
        GameModeManager::GameModel = GameModel::Create(GameMode::TRAINING, &hills, std::nullopt);
        auto* builder = GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
        for (auto _ : state) {
            builder->InitializeComplex(false, false, InitializationPhase::CLEAN);
            state.PauseTiming();
            // A frame runs between rebuilds but outside the timing, so work put off until that
            // frame is not in the reported figure.
            engine.RunFrame();
            state.ResumeTiming();
        }
        // Read before ResetProcessState, while the last rebuild's hills are still listed.
        state.counters["hills"] = static_cast<double>(HillOpened::hps.size());
    }
    ResetProcessState();
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RebuildLargestPlayedHillInTheScene)->Unit(benchmark::kMillisecond);

}  // namespace
