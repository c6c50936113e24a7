// JumperBody: builds the jumper's 2D body "SJRB": the rigid body (72 kg, rotation frozen, the
// engine's gravity off), its circle collider and the components of the jump, for the player or a
// test jumper, and the player's jumper around it. The jumper template and the simulations create
// jumpers through it.
#pragma once

#include "jumper/states/ski_jumper_properties.h"

class GameObject;

class JumperBody {
public:
    // A test jumper also gets its fixed control and trigger.
    static GameObject* Create(GameObject* parent, PlayerType type, const JumpHill& hill, WindIndex wind,
                              SkiJumperProperties::SkillFactors skills = {});
    // The player's jumper: a root holding the body "SJRB" and the touch control "Skoczek", on the
    // game's own wind.
    static GameObject* CreatePlayer(GameObject* parent, const JumpHill& hill,
                                    SkiJumperProperties::SkillFactors skills = {}, bool easyMode = false);
};
