// Gravity: the jump's own gravity (the engine's is off for the whole game). On the in-run and
// after the landing it is plain 9.81 m/s2 down; in the air it is the hill's gravity modifier,
// which lets a hill tune its flight. On the body "SJRB".
#pragma once

#include "engine/core/component.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/states/state.h"

#include <glm/glm.hpp>

class Gravity : public Component {
public:
    void ApplyGravity(State state);
    void SetGravity(glm::vec2 gravity) { GravityForce = gravity; }
    void SetGravityMod(glm::vec2 gravity) { GravityMod = gravity; }
    glm::vec2 GetGravityVector() const { return GravityForce; }
    // The force of one physics step.
    glm::vec2 Force() const { return GravityEnabled ? Mass * GravityForce : glm::vec2(0.0f); }

    glm::vec2 DefaultGravity{0.0f, JumpConstants::DefaultGravityY};
    glm::vec2 GravityMod{0.0f, JumpConstants::DefaultGravityY};
    glm::vec2 GravityForce{0.0f, JumpConstants::DefaultGravityY};
    bool GravityEnabled = true;
    float Mass = JumpConstants::Mass;
};
