/*
 * Maps a state to its easing ramp; ramps built by FromCurrent leave the start empty and so
 * continue from the rate in effect.
 */
#include "jumper/physics/rounding_speed_ramp.h"

#include "jumper/physics/jump_constants.h"

namespace {

RoundingSpeedRamp FromCurrent(float delay, float transition, float end) {
    return RoundingSpeedRamp{std::nullopt, delay, transition, end};
}

}  // namespace

std::optional<RoundingSpeedRamp> RoundingSpeedRamp::ForState(State state) {
    switch (state) {
    case State::STATE_INAIR: return FromCurrent(0, 0, 2);
    case State::STATE_PREBOUNCE:
        // With a 0.25 s take-off the rate holds 2 for 0.1 s, then climbs to 10 over 0.05 s.
        return RoundingSpeedRamp{2, 0.4f * JumpConstants::TakeOffDuration, 0.2f * JumpConstants::TakeOffDuration, 10};
    case State::STATE_BOUNCE: return std::nullopt;
    case State::STATE_FLYING: return FromCurrent(0.25f, 0.5f, 10);
    case State::STATE_LANDING: return FromCurrent(0, 0, 5);
    case State::STATE_LANDED: return FromCurrent(0, 1.5f, 250);
    default: return FromCurrent(0, 0, 250);
    }
}
