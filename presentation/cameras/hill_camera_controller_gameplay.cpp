/*
 * Runs the camera panel: it builds the preset buttons, wires the controls and carries each choice
 * to the rig, the settings and the stored preset. Button clicks reach a method that changes the
 * rig or a setting, then a Refresh...Txt method that rewrites the label and, except for zoom,
 * makes the rig apply the new value. The rig's currentPreset is the shared state: the labels for
 * zoom and reverse read it, and saving writes it out. A preset therefore has to reach the rig
 * before it is saved.
 */
#include "presentation/cameras/hill_camera_controller_gameplay.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "hill/venue/hill_opened.h"
#include "presentation/cameras/camera_panel.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/default_gameplay_cam.h"
#include "presentation/cameras/universal_camera_control.h"
#include "presentation/cameras/universal_camera_controller.h"
#include "presentation/parallax/parallax_system.h"
#include "presentation/sound/jukebox.h"

#include <cmath>
#include <cstdio>

namespace {
// The far plane of a venue drawn with its terrain, which reaches to the horizon.
constexpr float TerrainFarPlane = 6000;

bool VenueTerrainEnabled() { return HillOpened::current_complex && HillOpened::current_complex->terrain.enabled == 1; }

void ButtonSound() { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); }

std::string TwoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", static_cast<int>(value),
                  static_cast<int>(std::lround(value * 100)) % 100);
    return text;
}

void SetScale(GameObject* object, float scale) {
    if (object) object->transform.SetLocalScale({scale, scale, scale});
}
}  // namespace

// Finds the rig on first use and again whenever the kept reference is empty. It can still return
// null when the scene has no rig, so callers test the result.
CompleteCameraController* HillCameraControllerGameplay::Rig() {
    if (!rig) rig = CompleteCameraController::Find();
    return rig.Get();
}

void HillCameraControllerGameplay::Awake() {
    BuildPresetButtons();
    WireControls();
    CameraButton = GameObject::Find(std::string(CameraPanel::HudCanvasName) + "/CameraButton");
}

void HillCameraControllerGameplay::Start() {
    // The defaults for both orientations are stored before the load below reads them.
    if (GlobalVariables::PrefNotSetYet("SET_DEFAULT_CAM_v2")) ResetCamBoth();
    LoadLastCameraSettings();
}

// Nine buttons to a row, 115 apart and centred on x 0: columns 0, 4 and 8 sit at -460, 0 and 460.
// Each further row is 140 lower, so index 10 lands at (-345, -140).
glm::vec2 HillCameraControllerGameplay::GetSlotPosition(int index) {
    return {static_cast<float>((index % 9) * 115 - 460), static_cast<float>((index / 9) * -140)};
}

std::string HillCameraControllerGameplay::GetCamSelectedString() {
    return GlobalVariables::IsOrientationPortrait() ? "CAM_SELECTED" : "CAM_SELECTEDLAND";
}

void HillCameraControllerGameplay::BuildPresetButtons() {
    GameObject* presets = GetGameObject().FindChild("All/PRESETS");
    if (!presets) return;
    for (Transform* child : presets->transform.Children()) Destroy(&child->Owner());
    for (int i = 0; i < CameraPresetCount; ++i) {
        UiNode button = CameraPanel::PresetButton(UiNode(presets), i, CameraPresets::Get(i).name);
        const glm::vec2 slot = GetSlotPosition(i);
        button.Position(slot.x, slot.y);
        button.Object()->transform.SetLocalScale({0.8f, 0.8f, 1});
        // The listener keeps a Ref instead of a bare pointer and asks it at each click, so a click
        // does nothing once the panel is gone.
        Ref<HillCameraControllerGameplay> self(this);
        button.Get<Button>()->onClick.AddListener([self, i] {
            if (HillCameraControllerGameplay* panel = self.Get()) {
                ButtonSound();
                panel->SetCameraPreset(i, true, true);
            }
        });
    }
}

// A path that leads to no object, or to one without a Button, is left unwired without a message.
// Pass withSound only for actions that do not call ButtonSound themselves, or the click sounds
// twice.
void HillCameraControllerGameplay::Click(const char* path, std::function<void()> action, bool withSound) {
    GameObject* object = GetGameObject().FindChild(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([action = std::move(action), withSound] {
        if (withSound) ButtonSound();
        action();
    });
}

void HillCameraControllerGameplay::WireControls() {
    Ref<HillCameraControllerGameplay> self(this);
    // Wraps a method call so that it runs only while the panel still exists; the generic parameter
    // lets each lambda below stay short.
    auto on = [self](auto method) {
        return [self, method] {
            if (HillCameraControllerGameplay* panel = self.Get()) method(*panel);
        };
    };
    Click("All/RESET/+", on([](auto& p) {
              // The reset comes first because it also stores the pixelation level, which
              // SetCameraPreset then reads when it refreshes the label and the rig.
              DefaultGameplayCam::ResetDefaultCameraPosition();
              p.SetCameraPreset(static_cast<int>(defaultPreset), true, true);
          }),
          true);
    Click("All/ZOOM/+", on([](auto& p) { p.CameraZoom(true, true, false); }), true);
    Click("All/ZOOM/-", on([](auto& p) { p.CameraZoom(false, true, false); }), true);
    Click("All/FLEXIBILITY/+", on([](auto& p) { p.CameraFlexibility(true); }), false);
    Click("All/FLEXIBILITY/-", on([](auto& p) { p.CameraFlexibility(false); }), false);
    Click("All/PIXELATION/+", on([](auto& p) { p.CameraPixelation(true); }), false);
    Click("All/PIXELATION/-", on([](auto& p) { p.CameraPixelation(false); }), false);
    Click("All/REVERSED/+", on([](auto& p) { p.CameraReverse(); }), false);
    Click("All/TLIT/RIGHT", on([](auto& p) { p.TlitChange(-1); }), false);
    Click("All/TLIT/LEFT", on([](auto& p) { p.TlitChange(1); }), false);
    Click("All/ARROWS/UP", on([](auto& p) { p.CameraSteering(0); }), false);
    Click("All/ARROWS/RIGHT", on([](auto& p) { p.CameraSteering(1); }), false);
    Click("All/ARROWS/DOWN", on([](auto& p) { p.CameraSteering(2); }), false);
    Click("All/ARROWS/LEFT", on([](auto& p) { p.CameraSteering(3); }), false);
}

void HillCameraControllerGameplay::SetCameraPreset(int presetNr, bool isCleanSet, bool Select) {
    SetCameraPreset(CameraPresets::Get(presetNr), isCleanSet, Select);
}

// Select marks the preset's button and hides the controls it blocks. isCleanSet means a fresh
// choice: the preset's own flexibility replaces the player's setting and the result is stored.
// Loading passes false for it, so the flexibility the player chose survives.
void HillCameraControllerGameplay::SetCameraPreset(const CAMPreset& preset, bool isCleanSet, bool Select) {
    if (Select) Light(preset.preset_type);
    CompleteCameraController* r = Rig();
    Camera* camera = r ? r->GetCamera() : nullptr;
    if (!camera) return;
    // Has to precede RefreshClipPlane, which picks the near plane from this flag.
    camera->orthographic = preset.isOrtographic;
    r->tlit = preset.camTlit.Vector3();
    r->RefreshOffsets();
    RefreshClipPlane(*camera, preset, VenueTerrainEnabled() ? TerrainFarPlane : 0);
    // From here on currentPreset holds the new preset, which the zoom and reverse labels and the
    // final save read.
    r->SetProps(preset);
    OnCameraZoomChange();
    if (ParallaxSystem* ps = r->Parallax()) {
        ps->EnableParallaxOnSide(preset.side);
        ps->RefeshParallaxScales();
    }
    // Written before RefreshFlexibilityTxt, which reads this setting for the label and then has
    // the rig restart its shake from it.
    if (isCleanSet) GlobalVariables::SetSettings(SettingsType::CAMERA_FLEXIBILITY, preset.flexibility);
    RefreshPixelationTxt();
    RefreshFlexibilityTxt();
    RefreshZoomTxt();
    RefreshReverseTxt();
    if (Select) Block(preset.propsToBlock);
    if (isCleanSet) SaveLastCameraSetings();
}

void HillCameraControllerGameplay::LoadLastCameraSettings() {
    // Not a clean set, so loading neither writes the preset back nor touches the flexibility
    // setting.
    SetCameraPreset(DefaultGameplayCam::LoadCameraSettings(), false, true);
    if (CompleteCameraController* r = Rig()) {
        const CAMPreset& p = r->currentPreset;
        r->SetOffsetDirectly(p.pos.x, p.pos.y, p.pos.z);
        r->SetOffsetRotationDirectly(p.rot.x, p.rot.y, p.rot.z);
    }
    RefreshPixelationTxt();
    RefreshFlexibilityTxt();
    RefreshZoomTxt();
    RefreshReverseTxt();
}

void HillCameraControllerGameplay::SaveLastCameraSetings() {
    if (CompleteCameraController* r = Rig()) DefaultGameplayCam::SaveCameraSettings(r->currentPreset);
}

// Puts the defaults in the store for both orientations, then films with the default preset at
// once; ResetCam does the same for the current orientation only.
void HillCameraControllerGameplay::ResetCamBoth() {
    DefaultGameplayCam::ResetDefaultCameraPositionBoth();
    SetCameraPreset(static_cast<int>(defaultPreset), true, true);
}

void HillCameraControllerGameplay::ResetCam() {
    DefaultGameplayCam::ResetDefaultCameraPosition();
    SetCameraPreset(static_cast<int>(defaultPreset), true, true);
}

// The mouse wheel passes 10 to the zoom where a button passes 1. The zoom flag does not affect the
// zooming, only whether the result is stored.
void HillCameraControllerGameplay::CameraZoom(bool isUp, bool zoom, bool mouseWheel) {
    using Direction = UniversalCameraController::Direction;
    UniversalCameraController::Zoom(isUp ? Direction::UP : Direction::DOWN, mouseWheel ? 10 : 1);
    OnCameraZoomChange();
    if (zoom) SaveLastCameraSetings();
    RefreshZoomTxt();
}

// Rescales the background to the current field of view. It needs the camera, its control and the
// background together and does nothing while one of them is missing.
void HillCameraControllerGameplay::OnCameraZoomChange() {
    CompleteCameraController* r = Rig();
    const Camera* camera = r ? r->GetCamera() : nullptr;
    const UniversalCameraControl* ucc = r ? r->GetControl() : nullptr;
    ParallaxSystem* ps = r ? r->Parallax() : nullptr;
    if (camera && ucc && ps) ps->SetParallaxScale(camera->orthographic, ucc->fov);
}

void HillCameraControllerGameplay::CameraFlexibility(bool isUp) {
    ButtonSound();
    Settings::SwitchCameraFlexibility(isUp);
    RefreshFlexibilityTxt();
}

void HillCameraControllerGameplay::CameraPixelation(bool isUp) {
    ButtonSound();
    Settings::SwitchCameraPixelation(isUp);
    RefreshPixelationTxt();
}

bool HillCameraControllerGameplay::SwitchOnOffPixelation(bool isTurnOn) {
    ButtonSound();
    // Turning pixelation on is just this reset, which stores 3 for portrait and 5 for landscape.
    // The zeros for turning it off must be written afterwards, or the reset would overwrite them.
    // Either way the player's adjusted camera is replaced by the default preset.
    ResetCamBoth();
    if (!isTurnOn) {
        GlobalVariables::SetSettings(SettingsType::CAMERA_PIXELATION_PORTRAIT, 0);
        GlobalVariables::SetSettings(SettingsType::CAMERA_PIXELATION_LANDSCAPE, 0);
    }
    RefreshPixelationTxt();
    return isTurnOn;
}

void HillCameraControllerGameplay::CameraSteering(int direction) {
    ButtonSound();
    // Nothing is saved here: the position is still gliding, and the rig stores the preset when the
    // glide ends.
    if (CompleteCameraController* r = Rig()) r->CameraSteering(direction);
}

void HillCameraControllerGameplay::CameraReverse() {
    ButtonSound();
    CompleteCameraController* r = Rig();
    if (!r) return;
    // Only the flag changes here; RefreshReverseTxt below makes the rig mirror the camera and swap
    // the background side.
    r->currentPreset.isReversed = !r->currentPreset.isReversed;
    SaveLastCameraSetings();
    RefreshReverseTxt();
}

void HillCameraControllerGameplay::TlitChange(int direction) {
    ButtonSound();
    if (CompleteCameraController* r = Rig()) r->TlitChange(direction);
    SaveLastCameraSetings();
}

void HillCameraControllerGameplay::TurnCameraButton(bool isOn) {
    if (GameObject* button = CameraButton.Get()) button->SetActive(isOn);
}

// Does nothing when the path has no object or the object has no Text.
void HillCameraControllerGameplay::SetTitle(const char* path, const std::string& text) {
    GameObject* object = GetGameObject().FindChild(path);
    if (Text* label = object ? object->GetComponent<Text>() : nullptr) label->SetText(text);
}

void HillCameraControllerGameplay::RefreshFlexibilityTxt() {
    SetTitle("All/FLEXIBILITY/Title",
             "FLEXIBILITY " + std::to_string(GlobalVariables::GetSettings(SettingsType::CAMERA_FLEXIBILITY)));
    // More than a label update: the rig restarts its shake here, so a changed flexibility setting
    // takes effect only once this has run.
    if (CompleteCameraController* r = Rig()) r->RefreshFlexibility();
}

void HillCameraControllerGameplay::RefreshZoomTxt() {
    if (CompleteCameraController* r = Rig()) SetTitle("All/ZOOM/Title", "ZOOM " + TwoDecimals(r->currentPreset.zoom));
}

void HillCameraControllerGameplay::RefreshPixelationTxt() {
    SetTitle("All/PIXELATION/Title",
             "PIXELATION " + std::to_string(GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION)));
    if (CompleteCameraController* r = Rig()) r->RefreshPixelation();
}

// The box is ticked (lit, with a check mark) while the camera films from the other side.
void HillCameraControllerGameplay::RefreshReverseTxt() {
    // Without a rig the box is drawn unticked.
    CompleteCameraController* r = Rig();
    const bool reversed = r && r->currentPreset.isReversed;
    if (GameObject* box = GetGameObject().FindChild("All/REVERSED/+")) {
        CameraPanel::SetLit(UiNode(box), reversed);
        if (GameObject* mark = box->FindChild("Text"))
            if (Text* label = mark->GetComponent<Text>()) label->SetText(reversed ? "\u2714" : "");
    }
    if (r) r->RefreshReverse();
}

void HillCameraControllerGameplay::Block(const std::vector<CameraControllerProperty>& props) {
    GameObject* zoom = GetGameObject().FindChild("All/ZOOM");
    GameObject* arrows = GetGameObject().FindChild("All/ARROWS");
    // Both groups return to full size first, which lifts the blocks of the preset before. A
    // blocked group is then scaled to 0 rather than deactivated; properties other than ZOOM and
    // POSITION change nothing here.
    SetScale(zoom, 1);
    SetScale(arrows, 1);
    for (CameraControllerProperty prop : props) {
        if (prop == CameraControllerProperty::ZOOM) SetScale(zoom, 0);
        if (prop == CameraControllerProperty::POSITION) SetScale(arrows, 0);
    }
}

void HillCameraControllerGameplay::Light(CameraPreset preset) {
    // The callback may be unset, in which case no button is lit.
    if (lightPreset) lightPreset(static_cast<int>(preset));
}

// The far plane is settled in steps: the override if it is not 0, else the preset's own, else 200.
// A render distance up to 100 then replaces the result, so a terrain venue at distance 50 is drawn
// to 644 and not to 6000. The camera's orthographic flag must already be set.
void HillCameraControllerGameplay::RefreshClipPlane(Camera& camera, const CAMPreset& preset,
                                                    float overrideTemporarily) {
    int r = Settings::GetRenderDist(GlobalVariables::GetSettings(SettingsType::RENDER_DISTANCE));
    // Through (1, 100) and (100, 1200): 10 gives 200, 100 gives 1200; beyond 100 the preset's own.
    float far = r <= 100 ? static_cast<float>(100 + (r - 1) * 1100 / 99) : 0;
    float plane = overrideTemporarily != 0 ? overrideTemporarily : preset.farPlane;
    camera.farClipPlane = plane != 0 ? plane : 200;
    // An orthographic camera can have a negative near plane and so also draws what lies up to 30
    // behind it; a perspective one needs a value above 0.
    camera.nearClipPlane = camera.orthographic ? -30.0f : 0.1f;
    if (far != 0) camera.farClipPlane = far;
}
