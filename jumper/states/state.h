// State: the jumper's state machine values and the rules that depend only on the state: which
// change is allowed, when the jumper still counts as sliding or may land, and which states the
// match server hears about. StateManager applies these; tests and the network code read them.
#pragma once

#include "jumper/states/jumper_types.h"

#include <optional>
#include <string_view>

enum class State {
    STATE_GATE = 0,
    STATE_SLIDE = 1,
    STATE_INAIR = 2,      // take-off edge passed without a take-off
    STATE_PREBOUNCE = 3,  // take-off gesture begun
    STATE_BOUNCE = 4,     // take-off impulse given
    STATE_FLYING = 5,
    STATE_LANDING = 6,  // landing posture taken in the air
    STATE_LANDED = 7,
    STATE_ENDED = 8,
};

std::string_view StateName(State state);

// Whether `next` may follow `current`. After a fall only LANDED and ENDED may follow, from anywhere.
bool StateTransitionCheck(State current, State next, LandingType landing);

// GATE and SLIDE, and INAIR while the take-off can still be caught (its first 0.35 s).
bool StateIsSliding(State state, float stateTime);
bool StateIsAbleToLand(State state);

// The competitor state the match server is told (WAITING 1 .. ENDED 5); none for the in-between
// take-off and landing states, which the other players never see.
std::optional<int> StateToNetworkState(State state);
