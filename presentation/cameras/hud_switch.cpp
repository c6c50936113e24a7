/*
 * Sets both HUD canvases to one state, looking them up by name on each call and skipping one not
 * found.
 */
#include "presentation/cameras/hud_switch.h"

#include "engine/core/game_object.h"
#include "presentation/cameras/camera_panel.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"

void HudSwitch::SwitchUI(bool show) {
    for (const char* name : {CameraPanel::HudCanvasName, HillCameraControllerGameplay::ObjectName})
        if (GameObject* canvas = GameObject::Find(name, true)) canvas->SetActive(show);
}
