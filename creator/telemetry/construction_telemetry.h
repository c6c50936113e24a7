// Area creator/telemetry: the figures of the hill and of the test jumps made on it in the creator, and their window.
// ConstructionTelemetry: the creator's record of the hill as last built and of the test jumps made
// on it since. A new record starts every build of the venue.
#pragma once

#include "creator/telemetry/hill_telemetry.h"
#include "creator/telemetry/jump_telemetry.h"

struct ConstructionTelemetry {
    JumpTelemetry JT;
    HillTelemetry HT;
};
