// libFuzzer target for the hill file reader and the builders behind it: any text, stored or
// downloaded, must give a venue or a clean failure, and a venue that reads must fly headless and
// build as the play scene builds it (colliders, models, decorations, terrain and forest) into a
// played hill or the error dialog, never a crash, a hang or an unbounded allocation. The seed
// corpus is tests/fuzz/corpus.
#include "hill/file/hill_serialization.h"
#include "jumper/simulation/headless_hill.h"
#include "tests/support/play_scene_venue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void ReadAndBuild(PlaySceneVenue& playScene, std::string_view text, bool isUnescaped) {
    const HillSerialization::DeserializeResult read = HillSerialization::Deserialize(text, isUnescaped);
    if (!read.venue) return;
    for (int hill = 0; hill < static_cast<int>(read.venue->hills.size()); ++hill)
        HeadlessHill::Build(*read.venue, hill);
    // A venue that neither plays nor says why is a finding too.
    if (playScene.Build(*read.venue) == PlaySceneVenue::Outcome::NEITHER) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PlaySceneVenue playScene;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndBuild(playScene, text, false);
    ReadAndBuild(playScene, text, true);
    return 0;
}
