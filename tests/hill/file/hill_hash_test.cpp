/*
 * Pins the exact text a hill's hash is built from, then checks which edits to a hill alter the
 * hash and which leave it alone.
 */
#include "engine/crypto/crypto.h"
#include "foundation/settings/global_variables.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

TEST_F(StoredHillTest, HillHashTextOfANewHillIsTheDocumentedOne) {
    const HillData hill;
    // Nine densities of 1.15 run together with no separator, so number formatting and order are
    // part of the hash.
    const std::string densities = "1.151.151.151.151.151.151.151.151.15";
    EXPECT_EQ(hill.HashText(), ";;0, 00, 00, 00, 0;0, 00, 00, 00, 0;;" + densities + ";1;11;11;0-9.81;0;3.5;0;1;0;0;");
    EXPECT_EQ(hill.CalculateHash(), Crypto::Md5Hex(hill.HashText() + GlobalVariables::SecretKey()));
    EXPECT_EQ(hill.CalculateHash().size(), 32u);
}

TEST_F(StoredHillTest, HillHashChangesWithWhatTheJumpFeelsAndNotWithLooks) {
    const HillData base = ProfiledHill();
    const std::string hash = base.CalculateHash();

    // Placement, name and in-run colour are edited together, so a single equal hash covers them
    // all.
    HillData moved = base;
    moved.construction.hill_position = Vector3S(100, 5, 30);
    moved.construction.hill_rotation = Vector3S(0, 20, 0);
    moved.construction.hill_name = "RENAMED";
    moved.inrun.color = ColorS(1, 0, 0, 1);
    EXPECT_EQ(moved.CalculateHash(), hash);

    const std::function<void(HillData&)> changes[] = {
        [](HillData& h) { (*h.construction.bezier_slope_v)[1].x += 0.5f; },
        [](HillData& h) { h.physics.air_density[8] = 1.2f; },
        [](HillData& h) { h.physics.ski_angle = 2; },
        [](HillData& h) { h.inrun.gate_length = 4; },
        [](HillData& h) { h.inrun.track = 1; },
        [](HillData& h) { h.inrun.wind_influence = 1.5f; },
        [](HillData& h) { h.botsVersion = 2; },
    };
    for (const auto& change : changes) {
        // A fresh copy per change keeps each edit alone; on one shared copy, the first difference
        // would hide a field the hash ignores.
        HillData changed = base;
        change(changed);
        EXPECT_NE(changed.CalculateHash(), hash);
    }
}
