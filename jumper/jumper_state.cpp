#include "jumper/jumper_state.h"

#include "jumper/model/animation_control.h"
#include "jumper/physics/jump_telemetry_hooks.h"
#include "jumper/simulation/sim_figure.h"
#include "jumper/simulation/simulation_hooks.h"

void ResetJumperState() {
    AnimationControl::Reset();
    JumpTelemetryHooks::Reset();
    SimFigure::Reset();
    SimulationHooks::Reset();
}
