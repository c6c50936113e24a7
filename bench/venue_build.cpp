// Building the played hill of the largest built-in venue as the venue builder rebuilds it into a
// headless scene, without terrain: the hill objects, 2D colliders, meshes and decorations
// (columns, fences, side shapes, stairs), distance lines and markers, the alignment into the play
// plane and the jumper. Target: under 50 ms at the highest models quality.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "foundation/game_mode_manager.h"
#include "foundation/global_variables.h"
#include "hill/hill_complex_manager.h"
#include "hill/hill_loader_xml.h"
#include "hill/hill_opened.h"
#include "hill/game_meta_data.h"
#include "hill/hill_serialization.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

// The hill is a copy of the venue's played one, so it does not depend on the venue's list staying
// unchanged.
struct LargestHill {
    HillComplexData venue;
    HillData hill;
};

// Goes through the built-in venues and keeps the one whose played hill has the largest size. The
// comparison is strict, so among equals the first in the list stays: sizes 140, 240, 240 give the
// second. If no venue can be read, the result is a default one with no hills.
LargestHill FindLargestPlayedHill() {
    LargestHill largest;
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        std::ifstream file(std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_" + std::to_string(entry.CID) + ".xml",
                           std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<HillComplexData> venue = HillSerialization::Deserialize(text.str(), false).venue;
        // The played index has to lie within the list before it is used: three hills allow 0 to 2,
        // and an empty list allows none. The size is cast to int to keep the comparison signed.
        if (!venue || venue->HID_to_play < 0 || venue->HID_to_play >= static_cast<int>(venue->hills.size())) continue;
        // Refers into `venue`, which ends with this pass; the assignment below copies both.
        const HillData& played = venue->hills[venue->HID_to_play];
        if (played.construction.hill_size > largest.hill.construction.hill_size) largest = {*venue, played};
    }
    return largest;
}

void BM_RebuildLargestPlayedHillInTheScene(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-bench-" + std::to_string(std::random_device{}()));
    std::unique_ptr<Store> store = Store::Open(folder);
    Store::SetCurrent(store.get());
    {
        // The inner block ends the engine, and the scene with it, before the store is closed and
        // its folder removed.
        Engine engine;
        LargestHill largest = FindLargestPlayedHill();
        GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
        GlobalVariables::SetSettings(SettingsType::MODELS_QUALITY, 5);
        HillLoaderXml::SaveComplex(largest.venue, largest.venue.CID, DataModel::HillType::BUILT_IN);
        // Just the played hill goes into the game, even where the venue has more. The list is
        // declared outside the loop and outlives the game model, which is created from its
        // address.
        const std::vector<HillData> hills = {largest.hill};
        GameModeManager::GameModel = GameModel::Create(GameMode::TRAINING, &hills, std::nullopt);
        auto* builder = GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
        for (auto _ : state) {
            // Called again on the same builder, so passes after the first rebuild over an existing
            // hill. The frame after it runs with the clock stopped and is not in the figure.
            builder->InitializeComplex(false, false, InitializationPhase::CLEAN);
            state.PauseTiming();
            engine.RunFrame();
            state.ResumeTiming();
        }
        state.counters["hills"] = static_cast<double>(HillOpened::hps.size());
        // These are global and would outlive the engine, reaching the next benchmark in the
        // process, so they are cleared while it still stands. The hills counter is read before
        // that.
        GameModeManager::GameModel.reset();
        HillOpened::current_complex.reset();
        HillOpened::ClearNullHill();
    }
    Store::SetCurrent(nullptr);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RebuildLargestPlayedHillInTheScene)->Unit(benchmark::kMillisecond);

}  // namespace
