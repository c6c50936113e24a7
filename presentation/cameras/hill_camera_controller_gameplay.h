// HillCameraControllerGameplay: the play scene's camera preset service on "CameraController". It
// applies a preset to the camera (projection, clip planes, tilt, shake level) and hands it to the
// camera rig, loads the player's stored camera for the current orientation at the start of the
// scene and stores it again on each clean choice. The keyboard shortcuts and the rig's broadcast
// cuts choose presets through it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "presentation/cameras/cam_preset.h"

class Camera;
class CompleteCameraController;

class HillCameraControllerGameplay : public Component {
public:
    static constexpr const char* ObjectName = "CameraController";

    void Start() override;

    // A number outside the table applies the default preset. A clean choice sets the shake level
    // from the preset and stores it; a broadcast cut does neither.
    void SetCameraPreset(int presetNr, bool isCleanSet, bool Select);
    void SetCameraPreset(const CAMPreset& preset, bool isCleanSet, bool Select);
    void LoadLastCameraSettings();
    void SaveLastCameraSetings();
    void ResetCamBoth();
    void ResetCam();

    // Far and near clip planes; a non-zero `overrideTemporarily` replaces the preset's far plane.
    static void RefreshClipPlane(Camera& camera, const CAMPreset& preset, float overrideTemporarily);

private:
    CompleteCameraController* Rig();

    Ref<CompleteCameraController> rig;
};
