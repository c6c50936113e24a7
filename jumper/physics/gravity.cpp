/*
 * Switches GravityForce by state; Force() keeps using that choice until the next call.
 */
#include "jumper/physics/gravity.h"

void Gravity::ApplyGravity(State state) {
    bool inAir = state == State::STATE_INAIR || state == State::STATE_BOUNCE || state == State::STATE_FLYING ||
                 state == State::STATE_LANDING;
    GravityForce = inAir ? GravityMod : DefaultGravity;
}
