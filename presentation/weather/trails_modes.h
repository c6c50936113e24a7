// TrailsModes: the ski trails' state machine as tables: the mode a state change of the jumper
// asks for, and what each mode switches (which trails draw, whether they follow the skis, the
// mode to come back to after a jump in the air). TrailsManagerv2 applies them to its renderers.
#pragma once

#include "jumper/states/jumper_types.h"
#include "jumper/states/state.h"

#include <optional>

enum class Trails { SKIIS = 0, FALL = 1, NONE = 2, SUSPEND = 3 };

namespace TrailsModes {

struct Switches {
    bool centreEmits;
    bool skisEmit;
    bool follow;
    // The mode SUSPEND returns to; SUSPEND keeps the one before.
    std::optional<Trails> previous;
    // Parked out of sight rather than placed under the skis.
    bool park;
};

// None for ENDED: the trails keep what they show.
std::optional<Trails> ForState(State state, LandingType landing);
Switches For(Trails mode);

}  // namespace TrailsModes
