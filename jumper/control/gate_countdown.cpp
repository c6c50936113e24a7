/*
 * Turns the clock readings passed in into whole seconds left, reporting a number when it changes
 * and the disqualification once.
 */
#include "jumper/control/gate_countdown.h"

#include "jumper/physics/jump_constants.h"

#include <cmath>

GateCountdown::Tick GateCountdown::Start(double realNow) {
    running = true;
    startedAt = realNow;
    lastShown = JumpConstants::GateCountdownSeconds;
    return {lastShown, false};
}

GateCountdown::Tick GateCountdown::Update(double realNow) {
    if (!running) return {};
    // With a limit of 10, a wait of 3.2 s floors to 3 and shows 7, and 0 is reached at 10.0 s.
    int elapsed = static_cast<int>(std::floor(realNow - startedAt));
    int shown = JumpConstants::GateCountdownSeconds - elapsed;
    Tick tick;
    if (shown <= 0) {
        running = false;
        tick.disqualify = true;
        tick.shown = 0;
        lastShown = 0;
        return tick;
    }
    if (shown != lastShown) {
        lastShown = shown;
        tick.shown = shown;
    }
    return tick;
}
