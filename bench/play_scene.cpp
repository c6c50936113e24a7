// The first frame of the play scene on a warm store (a second start: the migrations already ran and
// the built-in venues are stored), headless: the frame that builds the played hill into the scene
// with its colliders, the jumper and the rest of the scene. Target: at most 30 ms. The start-up
// before it is not timed.
#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace {

// A data folder after one start that reached the play scene; the first-run tutorial is still on,
// so each later start goes there too.
struct WarmFolder {
    WarmFolder() {
        folder =
            std::filesystem::temp_directory_path() / ("skijump-bench-play-" + std::to_string(std::random_device{}()));
        RunGame(Options(), [] { return SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene; });
    }
    ~WarmFolder() { std::filesystem::remove_all(folder); }
    CommandLine Options() const {
        CommandLine options;
        options.dataDir = folder.string();
        options.headless = true;
        options.playerName = "ALEX TESTER";
        options.frames = 2000;
        return options;
    }
    std::filesystem::path folder;
};

void BM_FirstPlaySceneFrame(benchmark::State& state) {
    static WarmFolder warm;
    for (auto _ : state) {
        auto frameStart = std::chrono::steady_clock::now();
        double seconds = -1;
        RunGame(warm.Options(), [&] {
            auto now = std::chrono::steady_clock::now();
            if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene) {
                seconds = std::chrono::duration<double>(now - frameStart).count();
                return false;
            }
            frameStart = now;
            return true;
        });
        if (seconds < 0) state.SkipWithError("the play scene was not reached");
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FirstPlaySceneFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
