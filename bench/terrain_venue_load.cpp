// The largest built-in venue (the one whose played hill has the largest HS) loaded whole into the
// play scene with its terrain: the hills' build phases, the terrain, the forest and the skirts, as
// the venue loader runs them when the play scene opens. Target: under 300 ms.
//
// The same venue with the largest terrain the venue's settings allow (the largest map, the most
// stretched resolution, the densest forest): the process's resident memory after the load.
// Target: under 256 MB.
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
#include "hill/records/hill_limits.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_complex_manager.h"
#include "terrain/maps/terrain_map_generator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status in MB ("VmRSS", "VmHWM"), 0 where the system has none.
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

// A store in a fresh folder with the venue saved as a built-in, and a play scene to load it in.
class VenueLoad {
public:
    explicit VenueLoad(HillComplexData venue) : venue(std::move(venue)) {
        store = Store::Open(folder);
        Store::SetCurrent(store.get());
        InstallVenueHooks();
        SceneManager::Register(ScenesNumeration::PlayScene, "Play", nullptr);
        GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
        HillLoaderXml::SaveComplex(this->venue, this->venue.CID, DataModel::HillType::BUILT_IN);
    }
    ~VenueLoad() {
        ResetProcessState();
        store.reset();
        std::filesystem::remove_all(folder);
    }
    void OpenPlayScene() {
        SceneManager::LoadScene(ScenesNumeration::PlayScene);
        engine.RunFrame();
        GameModeManager::GameModel = GameModel::Create(GameMode::TRAINING, &venue.hills, std::nullopt);
    }
    // The loader's frame: every hill and the terrain stand when it returns.
    bool Load() {
        GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
        engine.RunFrame();
        return HillComplexManager::terrainObject.Get() != nullptr;
    }

private:
    std::filesystem::path folder = ScratchFolder("venue-load");
    std::unique_ptr<Store> store;
    Engine engine;
    HillComplexData venue;
};

void BM_LoadTheLargestVenueWithItsTerrain(benchmark::State& state) {
    VenueLoad load(FindLargestPlayedHill().venue);
    for (auto _ : state) {
        state.PauseTiming();
        load.OpenPlayScene();
        state.ResumeTiming();
        if (!load.Load()) {
            state.SkipWithError("the venue built no terrain");
            return;
        }
    }
}
BENCHMARK(BM_LoadTheLargestVenueWithItsTerrain)->Unit(benchmark::kMillisecond);

void BM_MemoryOfTheLargestAllowedTerrain(benchmark::State& state) {
    HillComplexData venue = FindLargestPlayedHill().venue;
    venue.terrain.terrain_size_multiplier = HillLimits::MaxTerrainSizeMultiplier;
    venue.terrain.terrain_resolution_strech_multiplier = HillLimits::MaxTerrainStretchMultiplier;
    venue.terrain.forest_density = 99;
    VenueLoad load(venue);
    for (auto _ : state) {
        load.OpenPlayScene();
        if (!load.Load()) {
            state.SkipWithError("the venue built no terrain");
            return;
        }
    }
    if (GameObject* terrain = HillComplexManager::terrainObject.Get())
        state.counters["map"] = static_cast<double>(terrain->GetComponent<TerrainMapGenerator>()->mapWidth);
    state.counters["resident_MB"] = StatusMegabytes("VmRSS");
    state.counters["peak_MB"] = StatusMegabytes("VmHWM");
}
BENCHMARK(BM_MemoryOfTheLargestAllowedTerrain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
