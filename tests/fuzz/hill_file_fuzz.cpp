// libFuzzer target for the hill file reader: any text, stored or downloaded, must give a venue or
// a clean failure, never a crash, a hang or an unbounded allocation.
#include "hill/file/hill_serialization.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    HillSerialization::Deserialize(text, false);
    HillSerialization::Deserialize(text, true);
    return 0;
}
