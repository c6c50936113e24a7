// SetPosition: the component on the named markers under a hill's in-run and landing slope. The
// in-run and slope builders call SetObjectPosition once their lines are ready; the marker's name
// says where it goes ("Prog", "BounceController", "Take-Off", "Meta", "InitialPosition",
// "CameraSwitch2", "CameraSwitchTRS1".."3"; any other name stays). SetPositionShitGate puts one
// gate decoration in place when it starts.
#pragma once

#include "engine/core/component.h"

class SetPosition : public Component {
public:
    void SetObjectPosition();
};

class SetPositionShitGate : public Component {
public:
    void Start() override;
};
