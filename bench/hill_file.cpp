// Reading and writing a full venue file, beside a bare XML parse of the same text: reading a
// venue should cost at most twice the parse.
#include "hill/file/hill_serialization.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <malloc.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Freed documents would go back to the system and be faulted in again on the next iteration, a
// cost the game does not pay once its heap has grown; both benchmarks keep the heap warm alike.
[[maybe_unused]] const bool WarmHeap = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    return true;
}();

// The largest built-in venue: four hills with all their parts.
const std::string& VenueText() {
    static const std::string text = [] {
        std::ifstream file(std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_19.xml", std::ios::binary);
        std::stringstream buffer;
        buffer << file.rdbuf();
        return buffer.str();
    }();
    return text;
}

void BM_BarePugixmlParse(benchmark::State& state) {
    const std::string& text = VenueText();
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BarePugixmlParse)->Unit(benchmark::kMillisecond);

void BM_ReadVenueFile(benchmark::State& state) {
    const std::string& text = VenueText();
    for (auto _ : state) {
        auto result = HillSerialization::Deserialize(text, false);
        if (!result.venue) state.SkipWithError("the venue did not read");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadVenueFile)->Unit(benchmark::kMillisecond);

void BM_WriteVenueFile(benchmark::State& state) {
    const HillComplexData venue = *HillSerialization::Deserialize(VenueText(), false).venue;
    for (auto _ : state) benchmark::DoNotOptimize(HillSerialization::SerializeSimple(venue));
}
BENCHMARK(BM_WriteVenueFile)->Unit(benchmark::kMillisecond);

}  // namespace
