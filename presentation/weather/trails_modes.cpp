/*
 * Holds the rules for the ski trails without touching any renderer: ForState picks a mode from the
 * jumper's state, and For lists that mode's switches.
 */
#include "presentation/weather/trails_modes.h"

namespace TrailsModes {

std::optional<Trails> ForState(State state, LandingType landing) {
    if (state == State::STATE_ENDED) return std::nullopt;
    if (state == State::STATE_LANDED) return landing == LandingType::FALL ? Trails::FALL : Trails::SKIIS;
    return Trails::NONE;
}

Switches For(Trails mode) {
    switch (mode) {
    case Trails::SKIIS: return {false, true, true, Trails::SKIIS, false};
    case Trails::FALL: return {true, false, true, Trails::FALL, false};
    case Trails::NONE: return {false, false, false, Trails::NONE, true};
    // Follow stays on although nothing draws, since the manager's Update must keep running to
    // notice the ground again.
    case Trails::SUSPEND: return {false, false, true, std::nullopt, false};
    }
    return {false, false, false, Trails::NONE, true};
}

}  // namespace TrailsModes
