// libFuzzer target for the hill file reader and the hill builder behind it: any text, stored or
// downloaded, must give a venue or a clean failure, and every hill of a venue that reads must
// build or be refused, never a crash, a hang or an unbounded allocation.
#include "hill/file/hill_serialization.h"
#include "jumper/simulation/headless_hill.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void ReadAndBuild(std::string_view text, bool isUnescaped) {
    const HillSerialization::DeserializeResult read = HillSerialization::Deserialize(text, isUnescaped);
    if (!read.venue) return;
    for (int hill = 0; hill < static_cast<int>(read.venue->hills.size()); ++hill)
        HeadlessHill::Build(*read.venue, hill);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndBuild(text, false);
    ReadAndBuild(text, true);
    return 0;
}
