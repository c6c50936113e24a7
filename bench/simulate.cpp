// Simulate-and-save, as the hill creator and skijump-tool simulate run it: full runs of 79 test
// jumpers on one hill until two runs agree (target: under 2 s for the largest hill, HS 240), and
// the tool's command over all 36 built-in hills, one process per venue on every core, each
// hill its own world (target: under 30 s). The frame clock is virtual, so the figures are the
// work of the frames.
#include "bench/scratch_folder.h"
#include "engine/core/resources.h"
#include "engine/store/store.h"
#include "hill/file/hill_serialization.h"
#include "jumper/simulation/hill_simulation.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A settings store in a fresh folder, for the hill hash's secret.
struct ScratchStore {
    ScratchStore() : folder(ScratchFolder("simulate")) {
        store = Store::Open(folder);
        Store::SetCurrent(store.get());
    }
    ~ScratchStore() {
        Store::SetCurrent(nullptr);
        store.reset();
        fs::remove_all(folder);
    }
    fs::path folder;
    std::unique_ptr<Store> store;
};

void BM_SimulateAndSaveTheLargestHill(benchmark::State& state) {
    ScratchStore settings;
    const std::optional<std::string> text = Resources::ReadText("Complexes/hcd_26");  // DOLINA LETALNIC HS240
    const std::optional<HillComplexData> venue =
        text ? HillSerialization::Deserialize(*text, false).venue : std::nullopt;
    if (!venue) return state.SkipWithError("no built-in venue 26");
    int runs = 0;
    for (auto _ : state) {
        const HillSimulationOutcome outcome = HillSimulation::SimulateAndSave(*venue, 0);
        if (!outcome.data) return state.SkipWithError(outcome.error.c_str());
        runs = outcome.runs;
    }
    state.counters["full_runs"] = runs;
}
BENCHMARK(BM_SimulateAndSaveTheLargestHill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SimulateAllBuiltInHills(benchmark::State& state) {
    const fs::path out = ScratchFolder("simulate-all");
    fs::create_directories(out);
    const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    const std::string command = std::string(SKIJUMP_TOOL) + " simulate --jobs " + std::to_string(jobs) + " --out " +
                                out.string() + " > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("skijump-tool simulate failed");
            break;
        }
    }
    fs::remove_all(out);
    state.counters["processes"] = jobs;
}
BENCHMARK(BM_SimulateAllBuiltInHills)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
