// KeyboardManager: the desktop's keyboard shortcuts, on "ManagerHelper" in every scene. In the
// play scene left Control detaches the camera from the jumper (the free camera, which the arrow
// or W A S D keys fly, with Shift for up and down) and Escape brings it back; with the camera on
// the jumper, the keys 1..0, Q..P and A..G pick the 25 camera presets. The hill creator's camera
// flies by the same keys at all times.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

class HillCameraControllerGameplay;

class KeyboardManager : public Component {
public:
    // The scene's own hook: the scene's camera, and the free camera off.
    void Start() override;
    void Update() override;

    // Detaches the camera from the jumper, or gives it back to the rig's last preset; the HUD
    // hides while the camera flies and the jumper ignores touches.
    static void SwitchCameraFree();
    void CameraPresetPick();
    static void CameraControlPosition();

private:
    Ref<HillCameraControllerGameplay> HCCG;
};
