/*
 * Puts the statics shared by all jumpers back, then the simulation hooks.
 */
#include "jumper/jumper_state.h"

#include "jumper/model/animation_control.h"
#include "jumper/simulation/simulation_hooks.h"

void ResetJumperState() {
    AnimationControl::Reset();
    SimulationHooks::Reset();
}
