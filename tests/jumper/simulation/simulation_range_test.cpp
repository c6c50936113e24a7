// The stored test jumps: the interpolation for any wind, the last-lookup cache keyed
// on the hill's hash, and the fallback range of a hill without valid data.
#include "jumper/simulation/simulation_range.h"
#include "jumper/simulation/simulation_data.h"
#include "jumper/wind/wind_data_properties.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SimulationResult Stored(WindIndex wind, SimIndex sim, float distance) {
    const WindData w = WindDataProperties::Get(wind);
    SimulationResult r;
    r.wind_index = wind;
    r.sim_index = sim;
    r.wind_angle = w.wind_angle;
    r.wind_strength = w.wind_strength;
    r.distance = distance;
    return r;
}

// A set as the creator saves it: MAX for the 25 presets (100 m in calm, 100 + 1 m per index
// otherwise), MIN for the four diagonal full-strength winds (60, 62, 64, 66 m).
SimulationData FullSet() {
    SimulationData data;
    for (int i = 0; i <= static_cast<int>(WindIndex::WIND_A0_D0); ++i) {
        const auto wind = static_cast<WindIndex>(i);
        data.AddResult(Stored(wind, SimIndex::MAX, wind == WindIndex::WIND_A0_D0 ? 100.0f : 100.0f + i));
    }
    const WindIndex diagonals[] = {WindIndex::WIND_A100_D0, WindIndex::WIND_A100_D4, WindIndex::WIND_A100_D8,
                                   WindIndex::WIND_A100_D12};
    for (int k = 0; k < 4; ++k) data.AddResult(Stored(diagonals[k], SimIndex::MIN, 60.0f + 2 * k));
    data.hash = 'H';
    return data;
}

TEST(SimulationData, ThePairKeepsTheLongestAndAnEmptySetIsNotComplete) {
    SimulationData data;
    EXPECT_FALSE(data.IsSimulationCompleted());
    data.AddResult(Stored(WindIndex::WIND_A0_D0, SimIndex::MAX, 100));
    data.AddResult(Stored(WindIndex::WIND_A0_D0, SimIndex::MAX, 90));
    data.AddResult(Stored(WindIndex::WIND_A0_D0, SimIndex::MAX, 105));
    EXPECT_EQ(data.results.Count(), 1u);
    EXPECT_FLOAT_EQ(data.results.begin()->second.distance, 105);
    EXPECT_TRUE(data.IsSimulationCompleted());
}

TEST(SimulationData, CalmTakesTheCalmPresetAloneAndBlendsTheFourDiagonalsForTheWeak) {
    const SimulationData data = FullSet();
    EXPECT_FLOAT_EQ(data.GetDistance(0, 0, SimIndex::MAX), 100);
    // The diagonals lie exactly 2.5 away: not within radius 2.5, all four within 3, equal weights.
    EXPECT_FLOAT_EQ(data.GetDistance(0, 0, SimIndex::MIN), (60 + 62 + 64 + 66) / 4.0f);
}

TEST(SimulationData, ACoincidentPointStillBlendsItsNeighbours) {
    SimulationData data;
    // Three MAX results on the x axis of the wind chart: at 0, 0.6 and 0.9 from the asked point.
    auto at = [](float x, float distance) {
        SimulationResult r;
        r.sim_index = SimIndex::MAX;
        r.wind_angle = x >= 0 ? 90.0f : 270.0f;
        r.wind_strength = std::fabs(x);
        r.distance = distance;
        return r;
    };
    data.results.TryAdd({WindIndex::WIND_A100_D0, SimIndex::MAX}, at(1.0f, 100));
    data.results.TryAdd({WindIndex::WIND_A100_D1, SimIndex::MAX}, at(1.6f, 120));
    data.results.TryAdd({WindIndex::WIND_A100_D2, SimIndex::MAX}, at(0.1f, 140));
    const float S = 0 + 0.6f + 0.9f;
    const float expected = 100 * (S - 0) / (2 * S) + 120 * (S - 0.6f) / (2 * S) + 140 * (S - 0.9f) / (2 * S);
    EXPECT_NEAR(data.GetDistance(1.0f, 0, SimIndex::MAX), expected, 1e-3);
    // One result alone gives its own distance.
    SimulationData one;
    one.results.TryAdd({WindIndex::WIND_A100_D0, SimIndex::MAX}, at(1.0f, 100));
    EXPECT_FLOAT_EQ(one.GetDistance(1.2f, 0, SimIndex::MAX), 100);
}

TEST(SimulationData, NothingWithinFourAndAHalfGivesZero) {
    SimulationData data;
    data.AddResult(Stored(WindIndex::WIND_A100_D0, SimIndex::MIN, 60));
    const WindData w = WindDataProperties::Get(WindIndex::WIND_A100_D0);
    // The opposite wind of the same strength lies 5 away.
    const auto p = SimulationData::WindPoint(w.wind_angle + 180, 2.5f);
    EXPECT_FLOAT_EQ(data.GetDistance(p[0], p[1], SimIndex::MIN), 0);
    // A stored distance of 0 is never used.
    data.AddResult(Stored(WindIndex::WIND_A0_D0, SimIndex::MAX, 0));
    EXPECT_FLOAT_EQ(data.GetDistance(0, 0, SimIndex::MAX), 0);
}

TEST(SimulationData, TheLastLookupIsKeyedOnTheWindAndTheHillsHash) {
    const SimulationData data = FullSet();
    int live = 0;
    auto fallback = [&live] {
        ++live;
        return std::array<float, 2>{1, 2};
    };
    const std::array<float, 2> calm = data.GetDistancesSafe(0, 0, "H", fallback);
    EXPECT_FLOAT_EQ(calm[1], 100);
    // 0.9 degrees and 0.04 m/s away on the same hill: the cached range.
    EXPECT_EQ(data.GetDistancesSafe(0.9f, 0.04f, "H", fallback), calm);
    EXPECT_EQ(live, 0);
    // The same wind on an edited hill: the stored data is not for it, the live range answers.
    EXPECT_EQ(data.GetDistancesSafe(0, 0, "EDITED", fallback), (std::array<float, 2>{1, 2}));
    EXPECT_EQ(live, 1);
    EXPECT_EQ(data.GetDistancesSafe(0, 0, "EDITED", fallback), (std::array<float, 2>{1, 2}));
    EXPECT_EQ(live, 1);
}

class HillRangeTest : public StoredHillTest {};

TEST_F(HillRangeTest, AHillWithoutValidDataTakesTheFallbackRange) {
    HillData hill;
    hill.construction.k_point = 120;
    hill.construction.hill_size = 134;
    HillDistanceRange range = SimulationRange::ForHill(hill, 0, 0);
    EXPECT_FALSE(range.fromStoredData);
    EXPECT_FLOAT_EQ(range.distances[0], 90);
    EXPECT_FLOAT_EQ(range.distances[1], 147.4f);
    // Stored results made for this hill as it is are used.
    hill.simulation_data = FullSet();
    hill.simulation_data.hash = hill.CalculateHash();
    range = SimulationRange::ForHill(hill, 0, 0);
    EXPECT_TRUE(range.fromStoredData);
    EXPECT_FLOAT_EQ(range.distances[1], 100);
    // An edit of the hill makes them stale at once, for the same wind too.
    hill.construction.hill_size = 140;
    hill.physics.bounce_coefficient += 0.1f;
    range = SimulationRange::ForHill(hill, 0, 0);
    EXPECT_FALSE(range.fromStoredData);
    EXPECT_FLOAT_EQ(range.distances[1], 154);
}

}  // namespace
