// The stored test-jump results shipped in the built-in hill files must be what today's hills and
// today's jump give: made for the hill's hash (its profile and physics), and flown again by the
// same simulate-and-save the tool runs, the same distances. A change to the hills or to the jump
// fails here until the files are remade with tools/venues/generate.
#include "hill/store/game_meta_data.h"
#include "jumper/simulation/hill_simulation.h"
#include "jumper/simulation/simulation_range.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <ostream>

// Names the venue in the test's listing.
void PrintTo(const Hill_IDS& entry, std::ostream* os) { *os << "venue " << entry.CID; }

namespace {

constexpr const char* Remake = "; remake the stored results with tools/venues/generate";

// The compiler may round the jump's sums a little differently in another build; a change to the
// hill or the physics moves distances by metres.
constexpr float SameDistance = 0.5f;

class StoredResults : public StoredHillTest, public ::testing::WithParamInterface<Hill_IDS> {};

TEST_P(StoredResults, AreValidForTodaysHillAndJump) {
    const Hill_IDS& entry = GetParam();
    std::optional<HillComplexData> venue = ReadBuiltInVenue(entry.CID);
    ASSERT_TRUE(venue);
    for (int hid : entry.HIDs) {
        SCOPED_TRACE("venue " + std::to_string(entry.CID) + " hill " + std::to_string(hid));
        const HillData& hill = venue->hills.at(static_cast<size_t>(hid));
        const SimulationData& stored = hill.simulation_data;
        ASSERT_TRUE(hill.HasValidSimulationData()) << "the hill changed since its results were made" << Remake;
        // The 25 preset winds' strong jumper and the four diagonal winds' weak one.
        ASSERT_EQ(stored.results.Count(), 29);
        EXPECT_TRUE(SimulationRange::ForHill(hill, 0, 0).fromStoredData);

        const HillSimulationOutcome again = HillSimulation::SimulateAndSave(*venue, hid);
        ASSERT_TRUE(again.data) << again.error;
        EXPECT_EQ(again.data->hash, stored.hash);
        for (const auto& [key, result] : stored.results) {
            const SimulationResult* now = again.data->results.Find(key);
            ASSERT_NE(now, nullptr);
            EXPECT_NEAR(now->distance, result.distance, SameDistance)
                << XmlEnum<WindIndex>::Name(key.Value1) << " " << XmlEnum<SimIndex>::Name(key.Value2)
                << ": the jump flies differently now" << Remake;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInVenues, StoredResults, ::testing::ValuesIn(GameMetaData::hill_cids()),
                         [](const auto& p) { return "cid" + std::to_string(p.param.CID); });

}  // namespace
