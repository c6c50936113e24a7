// GetSettings is read by many components every frame (pixelation, flexibility, trails, shadows),
// so one read must cost far less than a frame: a key lookup in the store's deciphered map.
#include "app/process_state.h"
#include "bench/scratch_folder.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

struct BenchStore {
    BenchStore() {
        folder = ScratchFolder("settings");
        store = Store::Open(folder);
        Store::SetCurrent(store.get());
        Screen::SetSize(1080, 1920);
        for (int i = 0; i < 500; ++i) store->SetInt("FILLER" + std::to_string(i), i);
        GlobalVariables::SetSettings(SettingsType::PLAYER_TRAILS, 1);
        GlobalVariables::SetSettings(SettingsType::CAMERA_PIXELATION, 3);
    }
    ~BenchStore() {
        ResetProcessState();
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<Store> store;
};

void BM_GetSettingsGeneric(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(GlobalVariables::GetSettings(SettingsType::PLAYER_TRAILS));
}
BENCHMARK(BM_GetSettingsGeneric);

// The orientation-dependent key is chosen at every read.
void BM_GetSettingsByOrientation(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION));
}
BENCHMARK(BM_GetSettingsByOrientation);

}  // namespace
