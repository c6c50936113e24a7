/*
 * Checks the built-in venues in two independent ways. One test reads the files of the Complexes
 * directory and has SimJump fly every hill in them, collecting take-off speeds by K point for a
 * comparison at the end. The other builds the first hill of venue 0, creates an engine, spawns the
 * hill and runs a single frame to see which winds change. A short last test pins the text made
 * from a set of jump figures.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "jumper/simulation/headless_hill.h"
#include "jumper/simulation/sim_jump.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

// Flies the strong test jumper in calm air on every built-in hill: each lands, and bigger hills
// send it off the table faster.
TEST(BuiltInHills, TestJumperLandsOnEveryHill) {
    // Ordered by K point, so the first and last entries belong to the smallest and largest K.
    // Where hills share a K the slowest take-off stays: 90 and then 88 km/h keeps 88.
    std::map<int, float> slowestByK;
    std::filesystem::path dir = std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR) / "Complexes";
    int flown = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::optional<HillComplexData> venue = ReadVenueFile(entry.path());
        ASSERT_TRUE(venue) << entry.path();
        for (int i = 0; i < static_cast<int>(venue->hills.size()); ++i) {
            std::optional<SimJumpFigures> f = SimJump::Fly(*venue, i, WindIndex::WIND_A0_D0, SimIndex::MAX);
            ASSERT_TRUE(f) << entry.path() << " hill " << i;
            EXPECT_EQ(f->landing, "LANDED") << entry.path() << " hill " << i;
            int k = venue->hills[i].construction.k_point;
            auto [it, added] = slowestByK.emplace(k, f->takeOffSpeedKmh);
            if (!added) it->second = std::min(it->second, f->takeOffSpeedKmh);
            ++flown;
        }
    }
    EXPECT_GT(flown, 0);
    float small = slowestByK.begin()->second;
    float large = slowestByK.rbegin()->second;
    EXPECT_GT(large, small + 20);
}

TEST(BuiltInHills, TheMainWindDriftsEveryFrame) {
    std::optional<HillComplexData> venue = ReadBuiltInVenue(0);
    ASSERT_TRUE(venue);
    std::optional<HeadlessHill> hill = HeadlessHill::Build(*venue, 0);
    ASSERT_TRUE(hill);
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    hill->Spawn();
    ASSERT_NE(GameObject::Find("Holder/Wind"), nullptr);
    // Starting at 0.05 puts the strength under the floor, so one frame is enough to tell whether
    // the drift ran: without it the strength would still read 0.05.
    hill->hill->wind.SetMainWind(180, 0.05f, LockWindState::LOCK);
    engine.RunFrame();
    // Every drift clamps the strength to at least 0.1 m/s; the presets never move.
    EXPECT_FLOAT_EQ(hill->hill->wind.GetWindGenerator(WindIndex::MAIN).GetWindStrength(), 0.1f);
    EXPECT_FLOAT_EQ(hill->hill->wind.GetWindGenerator(WindIndex::WIND_A0_D0).GetWindStrength(), 0);
}

TEST(BuiltInHills, SimJumpFormatsItsFigures) {
    SimJumpFigures f{91.26f, 124.356f, 4.1f, 3.104f, "LANDED"};
    EXPECT_EQ(SimJump::Format(f), "take-off 91.3 km/h, distance 124.36 m, flight 4.10 s, height 3.10 m, LANDED");
}

}  // namespace
