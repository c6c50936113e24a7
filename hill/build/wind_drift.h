// WindDrift: moves a hill's winds once a frame: the game's main wind drifts within its lock, the
// presets stay as they are. On the hill's wind holder "Holder/Wind" of every built hill and of the
// headless test hill, pointed at that hill's wind sources.
#pragma once

#include "engine/core/component.h"
#include "jumper/physics/jump_hill.h"

class WindDrift : public Component {
public:
    void SetWind(WindManager* manager) { wind = manager; }
    void Update() override {
        if (wind) wind->Update();
    }

private:
    // The wind sources belong to the hill, which outlives its wind holder.
    WindManager* wind = nullptr;
};
