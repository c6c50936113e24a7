// Hand-made hills and venues for the hill tests: plain profiles that are quick to build and easy
// to reason about, beside the built-in venues read from data/.
#pragma once

#include "hill/file/hills_data.h"
#include "hill/records/hill_complex_data.h"
#include "hill/records/hill_data.h"

// A hill with plain profiles, based on its take-off edge, at the newest version.
inline HillData ProfiledHill(int k = 90, int hs = 100) {
    HillData hill(true, DataModel::HillType::BUILT_IN, 3, 0, HillsData::versionNewest);
    hill.physicsVersion = 2;
    hill.botsVersion = 1;
    HillConstruction& c = hill.construction;
    c.hill_name = "TEST HILL";
    c.k_point = k;
    c.hill_size = hs;
    c.bezier_in_run_v = BezierPoints{{-80, 45}, {-40, 20}, {0, 0}, {-8, 1.5f}};
    c.bezier_slope_v = BezierPoints{{0, -2.5f}, {40, -5}, {150, -70}, {110, -70}};
    c.bezier_addition_v = BezierPoints(4);
    c.bezier_slope_v_ext_bef = BezierPoints{{-30, 0}, {-20, 0}, {0, -2.5f}, {-10, 0}};
    c.bezier_slope_v_ext_aft = BezierPoints{{150, -70}, {160, -70}, {180, -70}, {170, -70}};
    c.bezier_base_v = Vector2S(0, 70);
    return hill;
}

inline HillComplexData SmallVenue(int hillCount = 1) {
    HillComplexData venue(true, DataModel::HillType::BUILT_IN, 3, HillsData::versionNewest);
    venue.complex_name = "Test Venue";
    venue.location = DataModel::Countries::NORWAY;
    venue.terrain.Init(true);
    for (int i = 0; i < hillCount; ++i) {
        HillData hill = ProfiledHill(90 + 10 * i, 100 + 10 * i);
        hill.HID = i;
        venue.hills.push_back(hill);
    }
    venue.hills_count_saved = hillCount;
    return venue;
}

// A hill like a large K120 / HS140 built-in hill: an in-run of about 100 m ending in an 11 degree
// table at the profile origin, a landing slope from just below the edge to the out-run, and
// optionally an addition under the out-run.
inline HillData LargeHillFixture(bool withAddition = false) {
    HillData hill(true, DataModel::HillType::BUILT_IN, 1, 0, 1.28f);
    HillConstruction& c = hill.construction;
    c.k_point = 120;
    c.hill_size = 140;
    c.hill_position = Vector3S(10, 5, 2);
    c.bezier_base_v = Vector2S(0, 0);
    c.bezier_in_run_v = BezierPoints{{-92, 52}, {-55, 26}, {0, 0}, {-14, 2.7f}};
    c.bezier_slope_v = BezierPoints{{0, -3}, {45, -18}, {190, -80}, {120, -78}};
    c.bezier_addition_v = withAddition ? BezierPoints{{150, -82}, {170, -84}, {230, -84}, {200, -84}}
                                       : BezierPoints{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    hill.inrun.base_position = Vector2S(-8, -30);
    hill.inrun.depth = 3;
    hill.inrun.gate_length = 12;
    hill.slope.set_depth_max(40);
    hill.slope.set_depth_min(6);
    return hill;
}
