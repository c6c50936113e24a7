// WindDrift: moves a hill's winds once a frame: the game's main wind drifts within its lock, the
// presets stay as they are. On the hill's wind holder "Holder/Wind", pointed at the played hill's
// wind sources.
#pragma once

#include "engine/core/component.h"
#include "jumper/wind/wind_manager.h"

class WindDrift : public Component {
public:
    void SetWind(WindManager* manager) { wind = manager; }
    void Update() override {
        if (wind) wind->Update();
    }

private:
    // The wind sources belong to the hill record, which outlives the scene's objects.
    WindManager* wind = nullptr;
};
