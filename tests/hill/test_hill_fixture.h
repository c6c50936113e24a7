// A hill like a large K120 / HS140 built-in hill: an in-run of about 100 m ending in an 11 degree
// table at the profile origin, a landing slope from just below the edge to the out-run, and
// optionally an addition under the out-run.
#pragma once

#include "hill/records/hill_data.h"

#include <cmath>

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
