// Runs the hill file reader over the fuzzing seed corpus and over cut-off copies of each seed, and
// builds every whole seed that reads as the fuzz target does, headless and as the play scene
// builds it: the cheap part of fuzzing that every test run can afford.
#include "hill/file/hill_serialization.h"
#include "jumper/simulation/headless_hill.h"
#include "tests/support/play_scene_venue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(HillFileCorpus, EverySeedAndEveryCutGivesAVenueOrACleanFailure) {
    const std::filesystem::path corpus =
        std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR) / ".." / "tests" / "fuzz" / "corpus";
    PlaySceneVenue playScene;
    int seeds = 0;
    int built = 0;
    for (const auto& file : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        ++seeds;
        for (bool escaped : {false, true}) {
            const auto whole = HillSerialization::Deserialize(text, escaped);
            if (!whole.venue) continue;
            for (int hill = 0; hill < static_cast<int>(whole.venue->hills.size()); ++hill, ++built)
                HeadlessHill::Build(*whole.venue, hill);
            EXPECT_NE(playScene.Build(*whole.venue), PlaySceneVenue::Outcome::NEITHER) << file.path();
        }
        for (size_t cut = 0; cut <= text.size(); cut += 1 + text.size() / 40) {
            for (bool escaped : {false, true}) {
                const auto result = HillSerialization::Deserialize(std::string_view(text).substr(0, cut), escaped);
                EXPECT_EQ(result.code == HillSerialization::DeserializeResultCode::OK, result.venue.has_value());
                if (result.venue) {
                    EXPECT_LE(result.venue->hills.size(), 9u);
                }
            }
        }
    }
    EXPECT_GE(seeds, 5);
    EXPECT_GT(built, 0);
}
