// What a simulate-and-save request tells the hill creator above the jumper: the agreed results,
// once, and the end of the request, once, through the hooks the creator installs.
#include "jumper/simulation/simulation_hooks.h"
#include "jumper/simulation/hill_simulation.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

namespace {

TEST_F(StoredHillTest, ASimulateAndSaveRequestHandsTheCreatorItsResultsAndEnds) {
    std::optional<HillComplexData> venue = ReadBuiltInVenue(0);
    ASSERT_TRUE(venue);
    std::vector<SimulationData> saved;
    int hillViews = 0;
    SimulationHooks& hooks = SimulationHooks::Current();
    hooks.saveSimulationResult = [&](const SimulationData& results) { saved.push_back(results); };
    hooks.switchToHillView = [&] {
        EXPECT_EQ(saved.size(), 1u);  // the view changes once the results are kept
        ++hillViews;
    };

    const HillSimulationOutcome outcome = HillSimulation::SimulateAndSave(*venue, 0);
    ASSERT_TRUE(outcome.data) << outcome.error;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(hillViews, 1);
    EXPECT_EQ(saved[0].hash, venue->hills[0].CalculateHash());
    EXPECT_EQ(saved[0].results.Count(), 29);
    EXPECT_EQ(saved[0], *outcome.data);
}

}  // namespace
