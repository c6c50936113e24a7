// Area jumper/model: what the jumper looks like.
// A plain box for the player's jumper, so a jump can be watched until the jumper's own model,
// animation and outfit exist.
#pragma once

class GameObject;

class JumperStandInModel {
public:
    // Adds the box as the child "Model" of the jumper's body.
    static GameObject* Add(GameObject& body);
};
