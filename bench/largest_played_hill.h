// The built-in venue whose played hill is the largest by HS, read from the source tree's data, for
// the benchmarks that build the largest hill or its venue.
#pragma once

#include "hill/file/hill_serialization.h"
#include "hill/store/game_meta_data.h"

#include <fstream>
#include <sstream>
#include <string>

struct LargestHill {
    HillComplexData venue;
    HillData hill;
};

// The venue whose played hill is the largest by HS.
inline LargestHill FindLargestPlayedHill() {
    LargestHill largest;
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        std::ifstream file(
            std::string(SKIJUMP_SOURCE_DATA_DIR) + "/Complexes/hcd_" + std::to_string(entry.CID) + ".xml",
            std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::optional<HillComplexData> venue = HillSerialization::Deserialize(text.str(), false).venue;
        if (!venue || venue->HID_to_play < 0 || venue->HID_to_play >= static_cast<int>(venue->hills.size())) continue;
        const HillData& played = venue->hills[venue->HID_to_play];
        if (played.construction.hill_size > largest.hill.construction.hill_size) largest = {*venue, played};
    }
    return largest;
}
