// The terrain of the largest built-in venue (the one whose played hill has the largest HS) as the
// play scene builds it once the hills stand: the slope maps, the height map, the ground, box and
// water meshes and the skirt around each hill. The venue's hills are built once, untimed.
// Target: under 150 ms.
#include "app/process_state.h"
#include "app/scenes/scene_builders.h"
#include "bench/largest_played_hill.h"
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "terrain/maps/terrain_map_generator.h"
#include "terrain/maps/venue_terrain.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_BuildTerrainOfTheLargestVenue(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder("terrain");
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    {
        Engine engine;
        InstallVenueHooks();
        SceneManager::Register(ScenesNumeration::PlayScene, "Play", nullptr);
        SceneManager::LoadScene(ScenesNumeration::PlayScene);
        engine.RunFrame();
        GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
        LargestHill largest = FindLargestPlayedHill();
        HillComplexData& venue = largest.venue;
        HillLoaderXml::SaveComplex(venue, venue.CID, DataModel::HillType::BUILT_IN);
        GameModeManager::GameModel = GameModel::Create(GameMode::TRAINING, &venue.hills, std::nullopt);
        GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
        engine.RunFrame();
        GameObject* terrain = HillComplexManager::terrainObject.Get();
        if (!terrain) {
            state.SkipWithError("the venue built no terrain");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            terrain->GetComponent<TerrainMapGenerator>()->Clear();
            engine.RunFrame();
            state.ResumeTiming();
            VenueTerrain::Build(*terrain, InitializationPhase::CLEAN);
        }
        state.counters["hills"] = static_cast<double>(HillOpened::hps.size());
        state.counters["map"] = static_cast<double>(terrain->GetComponent<TerrainMapGenerator>()->mapWidth);
    }
    ResetProcessState();
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildTerrainOfTheLargestVenue)->Unit(benchmark::kMillisecond);

}  // namespace
