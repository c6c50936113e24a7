// Settings store speed: reads happen every frame, writes on player actions, saves at scene ends.
#include "engine/store/store.h"

#include "engine/core/number_text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A store in a fresh temporary folder, filled like a played installation (a few hundred keys).
class BenchStore {
public:
    // mkdtemp overwrites the six X's in place and creates the folder, so it needs the string's own
    // writable buffer, and `pattern` then holds the real path. The fill is saved at the end,
    // before a benchmark adds writes of its own.
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        store_ = Store::Open(folder_);
        for (int i = 0; i < 500; ++i) store_->SetInt("GENERIC_SETTING" + FormatInt(i), i);
        store_->SetInt("SFX_ON", 1);
        store_->SetString("PlayerUIDR", "a1b2c3d4e5f6a7b8c9d0");
        store_->Save();
    }
    // The store is closed while its folder still exists, and the error code overload keeps a
    // failed removal from throwing out of the destructor.
    ~BenchStore() {
        store_.reset();
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    Store& store() { return *store_; }

private:
    fs::path folder_;
    std::unique_ptr<Store> store_;
};

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetInt("SFX_ON"));
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store().GetString("PlayerUIDR"));
}
BENCHMARK(BM_GetString);

void BM_SetInt(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    // Counts up so that the value keeps changing: the first write repeats the stored 1, then come
    // 2, 3 and so on. Save is not called, so its cost is not in this figure.
    for (auto _ : state) bench.store().SetInt("SFX_ON", ++value);
}
BENCHMARK(BM_SetInt);

void BM_Save100PendingWrites(benchmark::State& state) {
    BenchStore bench;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // Adding the round changes all 100 values every time: key 7 holds 7 after the fill, then
        // gets 8 in round 1 and 9 in round 2.
        for (int i = 0; i < 100; ++i) bench.store().SetInt("GENERIC_SETTING" + FormatInt(i), round + i);
        state.ResumeTiming();
        if (!bench.store().Save()) state.SkipWithError("Save failed");
    }
}
BENCHMARK(BM_Save100PendingWrites)->Unit(benchmark::kMillisecond);

}  // namespace
