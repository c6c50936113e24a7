// CameraTriggerRelay: on the player's jumper body, passes the names of the hill triggers the body
// enters to the camera rig, which cuts or stops following on its camera triggers.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

class CompleteCameraController;

class CameraTriggerRelay : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override;

    Ref<CompleteCameraController> rig;
};
