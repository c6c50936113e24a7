// SimJump: flies one test jumper headless on a hill of a venue, in one of the preset winds or
// calm, as the strong (MAX) or weak (MIN) test jumper, and gives the jump's figures: take-off
// speed, distance, flight time, highest point above the slope and landing. Used by the simjump
// tool and the jump's calibration tests.
#pragma once

#include "hill/records/hill_complex_data.h"
#include "jumper/simulation/simulation_data.h"

#include <optional>
#include <string>

struct SimJumpFigures {
    float takeOffSpeedKmh = 0;
    float distance = 0;
    float flightTime = 0;
    float maxHeight = 0;
    std::string landing;  // "LANDED", or "NO LANDING" when the jumper never came down properly
};

// How the test jumper takes off: the force factor that replaces the take-off table's, or no
// take-off at all, so that it leaves the edge in the air.
struct SimJumpTakeOff {
    float force = 1;
    bool takesOff = true;
};

class SimJump {
public:
    // Nothing when the hill cannot be built.
    static std::optional<SimJumpFigures> Fly(const HillComplexData& venue, int hillIndex, WindIndex wind, SimIndex sim,
                                             SimJumpTakeOff takeOff = {});
    // One line: "take-off 91.2 km/h, distance 124.35 m, flight 4.12 s, height 3.10 m, LANDED".
    static std::string Format(const SimJumpFigures& figures);
};
