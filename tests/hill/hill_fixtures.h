// Small venues, stores and text fixtures shared by the hill-model tests.
#pragma once

#include "hill/records/hill_complex_data.h"
#include "hill/file/hills_data.h"
#include "tests/support/temp_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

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

// The hill hash reads its secret from the settings, so stored-hill tests need a store.
using StoredHillTest = StoreTest;
