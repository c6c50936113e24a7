// Area jumper/simulation: test jumpers flown headless and their stored results.
// ControlParameters: the fixed controls of one test jumper: its slot in its simulation, its
// flying angle at the start of the flight and the one it settles to, how long it takes to get
// there, its take-off force, its skill levels, and the colour and trail it is drawn with. Set on
// SimControl by the simulation runs and the simjump tool.
#pragma once

#include "hill/records/color_s.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/simulation/simulation_profile.h"

struct ControlParameters {
    int internal_index = 0;
    float angleStart = JumpConstants::TakeOffEndAngle;
    float angleEnd = -1;
    float bounceTransitionDuration = 0.75f;
    float bounceForce = 1;
    SimulationProfile profile;
    ColorS color{1, 1, 1, 1};
    bool trailsEnabled = false;
    bool finished = false;

    ControlParameters() = default;
    ControlParameters(int internal_index, float angleStart, float angleEnd, float bounceTransitionDuration,
                      float bounceForce, float r, float g, float b, float a, bool trailsEnabled)
        : internal_index(internal_index),
          angleStart(angleStart),
          angleEnd(angleEnd),
          bounceTransitionDuration(bounceTransitionDuration),
          bounceForce(bounceForce),
          color(r, g, b, a),
          trailsEnabled(trailsEnabled) {}
};
