// The first frame of the play scene on a warm store (a second start: the migrations already ran and
// the built-in venues are stored), headless: the frame that builds the played hill into the scene
// with its colliders, the jumper and the rest of the scene. Target: at most 30 ms. The start-up
// before it is not timed.
//
// A resting frame of the same scene: the jumper waits at the gate, nobody touches the screen, the
// scene's first seconds have passed; each iteration is one such frame as the game ran it.
// Target: at most 40 us.
#include "app/command_line.h"
#include "app/game_app.h"
#include "bench/scratch_folder.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A data folder after one start that reached the play scene; the first-run tutorial is still on,
// so each later start goes there too.
struct WarmFolder {
    WarmFolder() {
        folder = ScratchFolder("play");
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

// The main thread's CPU time: on a busy machine the wall time of a frame also counts the waits.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const WarmFolder& Warm() {
    static WarmFolder warm;
    return warm;
}

void BM_FirstPlaySceneFrame(benchmark::State& state) {
    const WarmFolder& warm = Warm();
    std::vector<double> cpu;
    for (auto _ : state) {
        auto frameStart = std::chrono::steady_clock::now();
        double cpuStart = ThreadCpuSeconds();
        double seconds = -1;
        RunGame(warm.Options(), [&] {
            auto now = std::chrono::steady_clock::now();
            const double cpuNow = ThreadCpuSeconds();
            if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene) {
                seconds = std::chrono::duration<double>(now - frameStart).count();
                cpu.push_back(cpuNow - cpuStart);
                return false;
            }
            frameStart = now;
            cpuStart = cpuNow;
            return true;
        });
        if (seconds < 0) state.SkipWithError("the play scene was not reached");
        state.SetIterationTime(seconds);
    }
    if (!cpu.empty()) state.counters["median_cpu_ms"] = Median(cpu) * 1e3;
}
BENCHMARK(BM_FirstPlaySceneFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

struct FrameTimes {
    std::vector<double> wall, cpu;
};

// The frames of the play scene from its third second on, untouched.
FrameTimes RestingFrames(const WarmFolder& warm) {
    constexpr int Settle = 120, Timed = 600;
    FrameTimes times;
    int inScene = 0;
    auto last = std::chrono::steady_clock::now();
    double lastCpu = ThreadCpuSeconds();
    RunGame(warm.Options(), [&] {
        const auto now = std::chrono::steady_clock::now();
        const double cpuNow = ThreadCpuSeconds();
        if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene && ++inScene > Settle) {
            times.wall.push_back(std::chrono::duration<double>(now - last).count());
            times.cpu.push_back(cpuNow - lastCpu);
        }
        last = std::chrono::steady_clock::now();
        lastCpu = ThreadCpuSeconds();
        return static_cast<int>(times.wall.size()) < Timed;
    });
    return times;
}

void BM_RestingPlaySceneFrame(benchmark::State& state) {
    static const FrameTimes frames = RestingFrames(Warm());
    if (frames.wall.empty()) {
        state.SkipWithError("the play scene was not reached");
        return;
    }
    size_t i = 0;
    for (auto _ : state) state.SetIterationTime(frames.wall[i++ % frames.wall.size()]);
    state.counters["median_us"] = Median(frames.wall) * 1e6;
    state.counters["median_cpu_us"] = Median(frames.cpu) * 1e6;
    state.counters["frames"] = static_cast<double>(frames.wall.size());
}
BENCHMARK(BM_RestingPlaySceneFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(600);

}  // namespace
