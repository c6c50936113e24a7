/*
 * Hands the entered trigger's object to the rig, and drops the event once the rig is gone.
 */
#include "presentation/cameras/camera_trigger_relay.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "presentation/cameras/complete_camera_controller.h"

void CameraTriggerRelay::OnTriggerEnter2D(Collider2D& other) {
    if (CompleteCameraController* r = rig.Get()) r->OnCameraTrigger(other.GetGameObject());
}
