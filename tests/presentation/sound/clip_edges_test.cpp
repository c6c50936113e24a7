// Every sound under data/ that the game plays once starts and ends in near silence: a clip that
// opens or stops at a good part of its loudness clicks on every play. The loops are left out, as
// their ends run into each other.
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> Loops = {
    "Sounds/InRun.ogg",    "Sounds/Flying.ogg",   "Sounds/Landing.ogg",  "Sounds/Crowd.ogg",    "Sounds/Crowd2.ogg",
    "Sounds/Speaker1.ogg", "Sounds/Speaker2.ogg", "Sounds/Speaker3.ogg", "Sounds/Vuvuzela.ogg",
};

// The loudest sample within `seconds` of either end, as a share of full scale.
std::pair<float, float> EdgePeaks(const AudioClip& clip, float seconds) {
    const std::vector<int16_t>& pcm = clip.Pcm();
    const size_t edge = std::min(pcm.size(), static_cast<size_t>(seconds * clip.Frequency()) * clip.Channels());
    const auto loudest = [](auto from, auto to) {
        int most = 0;
        for (auto it = from; it != to; ++it) most = std::max(most, std::abs(static_cast<int>(*it)));
        return static_cast<float>(most) / 32768.0f;
    };
    return {loudest(pcm.begin(), pcm.begin() + static_cast<long>(edge)),
            loudest(pcm.end() - static_cast<long>(edge), pcm.end())};
}

TEST(ClipEdges, EverySoundPlayedOnceStartsAndEndsNearSilence) {
    const fs::path data = SKIJUMP_SOURCE_DATA_DIR;
    int checked = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = entry.path().lexically_relative(data).generic_string();
        if (!entry.is_regular_file() || entry.path().extension() != ".ogg" || Loops.contains(name)) continue;
        SCOPED_TRACE(name);
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto clip = AudioClip::Decode(std::move(bytes), name);
        ASSERT_NE(clip, nullptr);
        ASSERT_GT(clip->Samples(), 0u);
        const auto [start, end] = EdgePeaks(*clip, 0.002f);
        EXPECT_LT(start, 0.05f);
        EXPECT_LT(end, 0.05f);
        ++checked;
    }
    // The interface sounds, the crowd's calls and the music: a data folder without them checks nothing.
    EXPECT_GE(checked, 20);
}

}  // namespace
