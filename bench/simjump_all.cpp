// Every built-in hill in every preset wind with the strong test jumper, as `skijump-tool simjump
// --all` flies them: 36 hills times 25 presets, 900 whole jumps (target: under 10 s).
#include "engine/core/engine.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/game_meta_data.h"
#include "jumper/simulation/sim_jump.h"
#include "jumper/wind/wind_data_properties.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Reads the XML from the source tree instead of the game's resources. A file that can't be opened
// gives an empty text, and an entry that yields no venue is left out without an error, so a jumps
// figure below 900 is the sign that venues are absent.
std::vector<HillComplexData> BuiltInVenues() {
    std::vector<HillComplexData> venues;
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        std::ifstream file(std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_" + std::to_string(entry.CID) +
                           ".xml");
        std::stringstream text;
        text << file.rdbuf();
        HillSerialization::DeserializeResult read = HillSerialization::Deserialize(text.str(), false);
        if (read.venue) venues.push_back(*read.venue);
    }
    return venues;
}

void BM_SimJumpAll(benchmark::State& state) {
    // Made before the venues are read and alive until the last jump is flown.
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    const std::vector<HillComplexData> venues = BuiltInVenues();
    int jumps = 0;
    for (auto _ : state) {
        for (const HillComplexData& venue : venues) {
            // The index in the venue's own list, starting again at 0 for each venue.
            for (int hid = 0; hid < static_cast<int>(venue.hills.size()); ++hid) {
                for (int w = 0; w < WindDataProperties::PresetCount; ++w) {
                    benchmark::DoNotOptimize(SimJump::Fly(venue, hid, static_cast<WindIndex>(w), SimIndex::MAX));
                    ++jumps;
                }
            }
        }
    }
    // Divided by the number of iterations, so it is the jumps of one sweep: two passes would count
    // 1,800 and still report 900.
    state.counters["jumps"] = benchmark::Counter(jumps, benchmark::Counter::kAvgIterations);
}
// One pass is the whole sweep; without the fixed count the library would choose how often to
// repeat it.
BENCHMARK(BM_SimJumpAll)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
