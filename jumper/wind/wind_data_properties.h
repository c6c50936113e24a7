// Area jumper/wind: the wind sources of a hill and their drift.
// WindDataProperties: the preset winds the test jumpers fly against (16 directions at full
// strength, 8 at half strength, calm) and the game's own wind, with each wind's cell on the 5 x 5
// wind chart of the simulated results. Read by the wind manager, the test jumpers and the
// computer jump generator.
#pragma once

#include "jumper/simulation/simulation_data.h"

struct WindData {
    int index = -1;  // cell on the wind chart; -1 for the game's wind
    float wind_angle = 0;
    float wind_strength = 0;
};

class WindDataProperties {
public:
    static constexpr int PresetCount = 25;
    static constexpr float MaximumWindStrength = 2.5f;
    static constexpr float HalfMaximumWindStrength = 1.25f;

    static WindData Get(WindIndex index);
};
