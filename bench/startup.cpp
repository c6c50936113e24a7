// Start-up to the home scene on a warm store (a second start: the migrations already ran and the
// built-in venues are stored), headless: the store opened, the engine made, the splash and the
// two start-up scenes run frame by frame until the home scene is loaded. The frame clock is
// virtual, so this is the work of those frames, not the 20-frame and 0.25 s waits of the chain.
// `range(0)` venues made by the player (copies of a built-in one) are stored too: a start should
// cost the same however many there are.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/process_state.h"
#include "app/scenes/register_scenes.h"
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/core/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

struct WarmFolder {
    explicit WarmFolder(int madeVenues) {
        folder = ScratchFolder("startup");
        CommandLine first;
        first.dataDir = folder.string();
        first.headless = true;
        first.playerName = "ALEX TESTER";
        first.frames = 600;
        RunGame(first);
        // As after a visit of the home scene, which ends the first-run tutorial.
        std::unique_ptr<Store> store = Store::Open(folder);
        Store::SetCurrent(store.get());
        store->SetInt("TUTORIAL_ON", 0);
        if (madeVenues > 0) {
            HillComplexData made =
                HillLoaderXml::LoadComplex(GameMetaData::hill_cids().front().CID, DataModel::HillType::BUILT_IN, true);
            for (int i = 0; i < madeVenues; ++i) HillLoaderXml::AddComplex(made, DataModel::HillType::CREATOR);
        }
        store->Save();
        ResetProcessState();
    }
    ~WarmFolder() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

void BM_StartupToHomeScene(benchmark::State& state) {
    static std::map<int64_t, WarmFolder> warmFolders;
    const WarmFolder& warm = warmFolders.try_emplace(state.range(0), static_cast<int>(state.range(0))).first->second;
    Paths::SetDataDir(warm.folder);
    int frames = 0;
    for (auto _ : state) {
        std::unique_ptr<Store> store = Store::Open(warm.folder);
        Store::SetCurrent(store.get());
        {
            Engine engine;
            engine.AddModule<InputModule>();
            engine.AddModule<NullRenderer>();
            RegisterScenes();
            SceneManager::LoadScene(0);
            bool home = engine.RunUntil([] { return SceneManager::GetActiveScene().BuildIndex() == 3; }, 2000);
            if (!home) state.SkipWithError("the home scene was not reached");
            frames = static_cast<int>(Time::FrameCount());
        }
        store->Save();
        Store::SetCurrent(nullptr);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToHomeScene)
    ->Unit(benchmark::kMillisecond)
    ->Arg(0)
    ->Arg(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
