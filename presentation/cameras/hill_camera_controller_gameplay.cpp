#include "presentation/cameras/hill_camera_controller_gameplay.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "hill/venue/hill_opened.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/default_gameplay_cam.h"

namespace {
// The far plane of a venue drawn with its terrain, which reaches to the horizon.
constexpr float TerrainFarPlane = 6000;

bool VenueTerrainEnabled() { return HillOpened::current_complex && HillOpened::current_complex->terrain.enabled == 1; }
}  // namespace

CompleteCameraController* HillCameraControllerGameplay::Rig() {
    if (!rig) {
        GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
        rig = holder ? holder->GetComponent<CompleteCameraController>() : nullptr;
    }
    return rig.Get();
}

void HillCameraControllerGameplay::Start() {
    if (GlobalVariables::PrefNotSetYet("SET_DEFAULT_CAM_v2")) ResetCamBoth();
    LoadLastCameraSettings();
}

void HillCameraControllerGameplay::SetCameraPreset(int presetNr, bool isCleanSet, bool Select) {
    SetCameraPreset(CameraPresets::Get(presetNr), isCleanSet, Select);
}

void HillCameraControllerGameplay::SetCameraPreset(const CAMPreset& preset, bool isCleanSet, bool) {
    CompleteCameraController* r = Rig();
    Camera* camera = r ? r->GetCamera() : nullptr;
    if (!camera) return;
    camera->orthographic = preset.isOrtographic;
    r->tlit = preset.camTlit.Vector3();
    RefreshClipPlane(*camera, preset, VenueTerrainEnabled() ? TerrainFarPlane : 0);
    r->SetProps(preset);
    if (isCleanSet) GlobalVariables::SetSettings(SettingsType::CAMERA_FLEXIBILITY, preset.flexibility);
    r->RefreshFlexibility();
    r->RefreshReverse();
    if (isCleanSet) SaveLastCameraSetings();
}

void HillCameraControllerGameplay::LoadLastCameraSettings() {
    SetCameraPreset(DefaultGameplayCam::LoadCameraSettings(), false, true);
}

void HillCameraControllerGameplay::SaveLastCameraSetings() {
    if (CompleteCameraController* r = Rig()) DefaultGameplayCam::SaveCameraSettings(r->currentPreset);
}

void HillCameraControllerGameplay::ResetCamBoth() {
    DefaultGameplayCam::ResetDefaultCameraPositionBoth();
    SetCameraPreset(static_cast<int>(CameraPresets::defaultPreset), true, true);
}

void HillCameraControllerGameplay::ResetCam() {
    DefaultGameplayCam::ResetDefaultCameraPosition();
    SetCameraPreset(static_cast<int>(CameraPresets::defaultPreset), true, true);
}

void HillCameraControllerGameplay::RefreshClipPlane(Camera& camera, const CAMPreset& preset,
                                                    float overrideTemporarily) {
    int r = Settings::GetRenderDist(GlobalVariables::GetSettings(SettingsType::RENDER_DISTANCE));
    // Through (1, 100) and (100, 1200): 10 gives 200, 100 gives 1200; beyond 100 the preset's own.
    float far = r <= 100 ? static_cast<float>(100 + (r - 1) * 1100 / 99) : 0;
    float plane = overrideTemporarily != 0 ? overrideTemporarily : preset.farPlane;
    camera.farClipPlane = plane != 0 ? plane : 200;
    camera.nearClipPlane = camera.orthographic ? -30.0f : 0.1f;
    if (far != 0) camera.farClipPlane = far;
}
