// Area jumper/simulation: test jumpers flown headless and their stored results.
// ControlParameters: the fixed controls of one test jumper: its flying angle at the start of the
// flight and the one it settles to, how long it takes to get there, and its take-off force. Set
// on SimControl by the simulation runs and the simjump tool.
#pragma once

#include "jumper/physics/jump_constants.h"

struct ControlParameters {
    int internal_index = 0;
    float angleStart = JumpConstants::TakeOffEndAngle;
    float angleEnd = -1;
    float bounceTransitionDuration = 0.75f;
    float bounceForce = 1;
    bool finished = false;
};
