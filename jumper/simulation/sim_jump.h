// SimJump: flies one test jumper headless on a hill of a venue, in one of the preset winds, calm
// or a static wind of any angle and strength, as the strong (MAX) or weak (MIN) test jumper, and gives the jump's figures: take-off
// speed, distance, flight time, highest point above the slope and landing. Used by the simjump
// tool and the jump's calibration tests.
#pragma once

#include "hill/records/hill_complex_data.h"
#include "jumper/physics/jump_constants.h"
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

// A wind that neither drifts nor changes: an angle in degrees and a strength in m/s.
struct SimJumpWind {
    float angle = 0;
    float strength = 0;
};

// What may differ from the test jumper's own jump: the force factor that replaces the take-off
// table's, or no take-off at all, so that it leaves the edge in the air; a static wind in place of
// the preset; the body's mass; and whether the wind acts on the in-run.
struct SimJumpSetup {
    float force = 1;
    bool takesOff = true;
    std::optional<SimJumpWind> wind = std::nullopt;
    float mass = JumpConstants::Mass;
    bool inrunWind = true;
};

class SimJump {
public:
    // Nothing when the hill cannot be built.
    static std::optional<SimJumpFigures> Fly(const HillComplexData& venue, int hillIndex, WindIndex wind, SimIndex sim,
                                             SimJumpSetup setup = {});
    // One line: "take-off 91.2 km/h, distance 124.35 m, flight 4.12 s, height 3.10 m, LANDED".
    static std::string Format(const SimJumpFigures& figures);
};
