// RoundingSpeedRamp: how fast the ski line eases toward the slope in each jumper state: a start
// rate, a delay, then a linear move to the end rate. Slow in the air, so the model turns calmly
// after the take-off; near instant on the in-run and after the landing, so it sits on the snow.
// ValuesMeter runs one ramp at a time, started on every state change.
#pragma once

#include "jumper/states/state.h"

#include <optional>

struct RoundingSpeedRamp {
    std::optional<float> start;  // none: from the rate in effect
    float delay = 0;
    float transition = 0;
    float end = 250;

    // None for STATE_BOUNCE, which lets the take-off's ramp run on.
    static std::optional<RoundingSpeedRamp> ForState(State state);
};
