// Building the creator's terrain height sheet for the default terrain (map side 64): 4096 cubes,
// each from its template with its own material and collider, placed on the terrain and aligned
// with the venue, as entering the shaper view does. The old sheet goes between iterations, off
// the clock. Target: under 50 ms.
#include "app/process_state.h"
#include "creator/shaper/mesh_runtime_manipulation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "hill/venue/hill_opened.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/maps/terrain_map_generator.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CreateHeightSheet(benchmark::State& state) {
    {
        Engine engine;
        HillOpened::current_complex = HillComplexData{};
        const int side = HillOpened::current_complex->terrain.GetTerrainMapSize();
        FloatMap heights = FloatMap::Square(side);
        for (int x = 0; x < side; ++x)
            for (int z = 0; z < side; ++z) heights(x, z) = 80.0f + static_cast<float>((x * 7 + z * 3) % 23);
        GameObject::Create("TerrainGenerator")->AddComponent<TerrainMapGenerator>()->heightMapUpscaled = heights;
        HeightMapGeneratorExtender::heightMapCopy = heights;
        auto* sheet = GameObject::Create("ManagerHelper")->AddComponent<MeshRuntimeManipulation>();
        for (auto _ : state) {
            sheet->CreateSheet();
            state.PauseTiming();
            sheet->DeleteSheet();
            engine.RunFrames(1);
            state.ResumeTiming();
        }
        sheet->CreateSheet();
        state.counters["cubes"] = static_cast<double>(MeshRuntimeManipulation::Cubes().size());
    }
    ResetProcessState();
}
BENCHMARK(BM_CreateHeightSheet)->Unit(benchmark::kMillisecond);

}  // namespace
