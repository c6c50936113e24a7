/*
 * Answers questions about a jump from the values passed in and keeps nothing between calls.
 * StateManager supplies its current state, landing type and state time, and decides itself what to
 * do with the verdict.
 */
#include "jumper/states/state.h"

#include "jumper/physics/jump_constants.h"

std::string_view StateName(State state) {
    switch (state) {
    case State::STATE_GATE: return "STATE_GATE";
    case State::STATE_SLIDE: return "STATE_SLIDE";
    case State::STATE_INAIR: return "STATE_INAIR";
    case State::STATE_PREBOUNCE: return "STATE_PREBOUNCE";
    case State::STATE_BOUNCE: return "STATE_BOUNCE";
    case State::STATE_FLYING: return "STATE_FLYING";
    case State::STATE_LANDING: return "STATE_LANDING";
    case State::STATE_LANDED: return "STATE_LANDED";
    case State::STATE_ENDED: return "STATE_ENDED";
    }
    return "STATE_UNKNOWN";
}

bool StateTransitionCheck(State current, State next, LandingType landing) {
    // Tested before the table, so a fallen jumper can go from FLYING straight to ENDED, yet cannot
    // return to GATE until the landing type is cleared or the change is forced.
    if (landing == LandingType::FALL) return next == State::STATE_LANDED || next == State::STATE_ENDED;
    auto any = [next](std::initializer_list<State> allowed) {
        for (State s : allowed)
            if (s == next) return true;
        return false;
    };
    switch (current) {
    // GATE is the only state that may follow itself here; setting another state twice is refused
    // unless forced.
    case State::STATE_GATE: return any({State::STATE_GATE, State::STATE_SLIDE, State::STATE_ENDED});
    case State::STATE_SLIDE: return any({State::STATE_INAIR, State::STATE_PREBOUNCE, State::STATE_BOUNCE});
    case State::STATE_INAIR:
        // PREBOUNCE and BOUNCE stay reachable after the edge, which is what allows a late
        // take-off.
        return any({State::STATE_PREBOUNCE, State::STATE_BOUNCE, State::STATE_FLYING, State::STATE_LANDED});
    case State::STATE_PREBOUNCE: return any({State::STATE_BOUNCE, State::STATE_LANDED});
    case State::STATE_BOUNCE: return any({State::STATE_FLYING, State::STATE_LANDED});
    case State::STATE_FLYING: return any({State::STATE_LANDING, State::STATE_LANDED});
    case State::STATE_LANDING: return any({State::STATE_LANDED});
    case State::STATE_LANDED: return any({State::STATE_ENDED});
    case State::STATE_ENDED: return any({State::STATE_GATE});
    }
    return true;
}

bool StateIsSliding(State state, float stateTime) {
    if (state == State::STATE_GATE || state == State::STATE_SLIDE) return true;
    // The limit itself no longer counts as sliding, because the comparison is strict.
    return state == State::STATE_INAIR && stateTime < JumpConstants::InAirStillSlidingTime;
}

// Separate from the transition table: PREBOUNCE may change to LANDED there, but does not count as
// able to land here.
bool StateIsAbleToLand(State state) {
    return state == State::STATE_INAIR || state == State::STATE_BOUNCE || state == State::STATE_FLYING ||
           state == State::STATE_LANDING;
}

// These numbers are not the enum's own values: FLYING is 5 in State but 3 here, so never cast one
// to the other.
std::optional<int> StateToNetworkState(State state) {
    switch (state) {
    case State::STATE_GATE: return 1;
    case State::STATE_SLIDE: return 2;
    case State::STATE_FLYING: return 3;
    case State::STATE_LANDED: return 4;
    case State::STATE_ENDED: return 5;
    default: return std::nullopt;
    }
}
