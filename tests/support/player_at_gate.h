// The player's jumper standing at the gate of a headless hill, its attempt started and the start
// delay over, in an engine at 60 frames a second with touch input on a phone screen. The
// player-jump and calibration tests play their jumps from here with a JumpDriver.
#pragma once

#include "engine/core/engine.h"
#include "jumper/states/ski_jumper_properties.h"

class GameObject;
class MovementControl;
class StateManager;
struct JumpHill;

class PlayerAtGate {
public:
    PlayerAtGate();

    // Creates the jumper on `hill`, whose colliders are already spawned. Hooks that must hear the
    // whole attempt go on `control` and `states` before StartAttempt.
    void CreateJumper(const JumpHill& hill, SkiJumperProperties::SkillFactors skills = {});
    void StartAttempt();

    Engine engine;
    GameObject* root = nullptr;
    GameObject* body = nullptr;  // "SJRB"
    MovementControl* control = nullptr;
    StateManager* states = nullptr;
};
