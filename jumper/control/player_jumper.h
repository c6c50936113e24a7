// PlayerJumper: the player's jumper of the play scene, made once the venue's played hill is built:
// the body with the profile's skills, the control joined to the competition loop, and the
// simulation controller, which starts the test jumpers of the game's wind beside it. The play
// scene's venue hooks create it and dress it in its model (JumperModel).
#pragma once

class GameObject;
struct JumpHill;

class PlayerJumper {
public:
    static GameObject* Create(const JumpHill& hill);
};
