// HillCameraControllerGameplay: the play scene's camera preset service and camera panel on the
// canvas "CameraController". It applies a preset to the camera (projection, clip planes, tilt,
// shake level) and hands it to the camera rig, loads the player's stored camera for the current
// orientation at the start of the scene and stores it again on each clean choice and on each
// adjustment made on the panel. The keyboard shortcuts and the rig's broadcast cuts and results
// view choose presets through it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "presentation/cameras/cam_preset.h"
#include "presentation/cameras/camera_presets.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

class Camera;
class CompleteCameraController;
class GameObject;

class HillCameraControllerGameplay : public Component {
public:
    static constexpr const char* ObjectName = "CameraController";

    // Fills the preset grid and wires the panel's controls.
    void Awake() override;
    void Start() override;

    // A number outside the table applies the default preset. A clean choice sets the shake level
    // from the preset and stores it; a broadcast cut does neither. `Select` lights the preset's
    // button and hides the panel groups the preset has no use for.
    void SetCameraPreset(int presetNr, bool isCleanSet, bool Select);
    void SetCameraPreset(const CAMPreset& preset, bool isCleanSet, bool Select);
    void LoadLastCameraSettings();
    void SaveLastCameraSetings();
    void ResetCamBoth();
    void ResetCam();

    // The panel's actions.
    void CameraZoom(bool isUp, bool zoom, bool mouseWheel);
    // The background scales to the camera's new field of view or orthographic size.
    void OnCameraZoomChange();
    void CameraFlexibility(bool isUp);
    void CameraPixelation(bool isUp);
    bool SwitchOnOffPixelation(bool isTurnOn);
    void CameraSteering(int direction);
    void CameraReverse();
    void TlitChange(int direction);
    void TurnCameraButton(bool isOn);

    void RefreshFlexibilityTxt();
    void RefreshZoomTxt();
    void RefreshPixelationTxt();
    void RefreshReverseTxt();
    void Block(const std::vector<CameraControllerProperty>& props);
    // Lights the button of `preset` in the grid and no other, through the button highlighters.
    void Light(CameraPreset preset);
    // The grid's button highlighters (button i is preset i); the user interface installs them.
    std::function<void(int preset)> lightPreset;

    // Where the button of preset `index` sits in the grid: nine to a row, 115 apart, rows 140 apart.
    static glm::vec2 GetSlotPosition(int index);
    static std::string GetCamSelectedString();
    // Far and near clip planes; a non-zero `overrideTemporarily` replaces the preset's far plane.
    static void RefreshClipPlane(Camera& camera, const CAMPreset& preset, float overrideTemporarily);

    static constexpr CameraPreset defaultPreset = CameraPresets::defaultPreset;

private:
    CompleteCameraController* Rig();
    void BuildPresetButtons();
    void WireControls();
    void SetTitle(const char* path, const std::string& text);
    void Click(const char* path, std::function<void()> action, bool withSound);

    Ref<CompleteCameraController> rig;
    Ref<GameObject> CameraButton;
};
