// JumperBody: builds the jumper's 2D body "SJRB": the rigid body (72 kg, rotation frozen, the
// engine's gravity off), its circle collider and the components of the jump, for the player or a
// test jumper. The jumper template and the simulations create bodies through it.
#pragma once

#include "jumper/ski_jumper_properties.h"

class GameObject;

class JumperBody {
public:
    // A test jumper also gets its fixed control and trigger.
    static GameObject* Create(GameObject* parent, PlayerType type, const JumpHill& hill, WindIndex wind,
                              SkiJumperProperties::SkillFactors skills = {});
};
