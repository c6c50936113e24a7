/*
 * Routes the keys by scene each frame: the creator scene always flies the camera, while the play
 * scene either flies it or picks presets, depending on the shared CameraFree flag.
 * SwitchCameraFree flips that flag and brings the HUD, the jumper's input and the rig into line
 * with it. Start must run first, as it finds the preset service that the picks go through.
 */
#include "presentation/cameras/keyboard_manager.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/cameras/camera_switch.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"
#include "presentation/cameras/hud_switch.h"
#include "presentation/cameras/keyboard_mouse_input_flags.h"
#include "presentation/cameras/universal_camera_control.h"
#include "presentation/cameras/universal_camera_controller.h"

#include <glm/geometric.hpp>

#include <array>

namespace {
using K = KeyCode;
using Direction = UniversalCameraController::Direction;

// The key of each preset, in the presets' order.
constexpr std::array<KeyCode, 25> PresetKeys{
    K::ALPHA1, K::ALPHA2, K::ALPHA3, K::ALPHA4, K::ALPHA5, K::ALPHA6, K::ALPHA7, K::ALPHA8, K::ALPHA9,
    K::ALPHA0, K::Q,      K::W,      K::E,      K::R,      K::T,      K::Y,      K::U,      K::I,
    K::O,      K::P,      K::A,      K::S,      K::D,      K::F,      K::G};

bool Held(KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); }

}  // namespace

void KeyboardManager::Start() {
    GameObject* controller = GameObject::Find(HillCameraControllerGameplay::ObjectName, true);
    HCCG = controller ? controller->GetComponent<HillCameraControllerGameplay>() : nullptr;
    // The flag is static and so outlives this component; a new scene must not begin in free
    // flight.
    KeyboardMouseInputFlags::CameraFree = false;
    UniversalCameraController::FindObjects();
}

void KeyboardManager::Update() {
    if (GlobalVariables::CompareScene(ScenesNumeration::CreatorScene)) {
        CameraControlPosition();
        return;
    }
    if (!GlobalVariables::IsPlayScene()) return;
    // Escape brings a flying camera back through the back-key chain.
    if (Input::GetKeyDown(K::LEFT_CONTROL)) SwitchCameraFree();
    // Read after the Control key is handled, so a switch takes effect in the same frame.
    if (KeyboardMouseInputFlags::CameraFree)
        CameraControlPosition();
    else
        CameraPresetPick();
}

void KeyboardManager::SwitchCameraFree() {
    const bool free = KeyboardMouseInputFlags::CameraFree = !KeyboardMouseInputFlags::CameraFree;
    HudSwitch::SwitchUI(!free);
    CameraSwitch::AllowJumperInput(!free);
    CompleteCameraController* rig = CompleteCameraController::Find();
    UniversalCameraControl* ucc = UniversalCameraController::Control();
    // A target within 0.00001 of the origin counts as not set and takes the rig's position, so
    // that flight starts from there; any other target is kept.
    if (ucc && rig && glm::dot(ucc->position_to_set, ucc->position_to_set) < 1e-10f)
        ucc->position_to_set = rig->GetTransform().Position();
    // The flag, the HUD and the jumper's input have already switched by now, with or without a
    // rig.
    if (!rig) return;
    if (free)
        rig->SwitchShaker(false);
    else
        rig->ReturnToLastPreset();
}

// The preset keys share W, A, S and D with the free camera, so they wait while it flies.
void KeyboardManager::CameraPresetPick() {
    HillCameraControllerGameplay* presets = HCCG.Get();
    if (!presets) return;
    // The array index is the preset number: 1 picks 0, 0 picks 9, Q picks 10 and G picks 24. If
    // two keys go down in one frame both are applied, and the higher number stays.
    for (size_t i = 0; i < PresetKeys.size(); ++i)
        if (Input::GetKeyDown(PresetKeys[i])) presets->SetCameraPreset(static_cast<int>(i), true, true);
}

void KeyboardManager::CameraControlPosition() {
    // Shift alters only the forward and backward keys. The tests are independent, so W with A
    // moves both ways in one frame.
    const bool shift = Held(K::LEFT_SHIFT, K::RIGHT_SHIFT);
    if (Held(K::W, K::UP_ARROW)) UniversalCameraController::MoveDir(shift ? Direction::UP : Direction::FORWARD, 1);
    if (Held(K::S, K::DOWN_ARROW)) UniversalCameraController::MoveDir(shift ? Direction::DOWN : Direction::BACKWARD, 1);
    if (Held(K::A, K::LEFT_ARROW)) UniversalCameraController::MoveDir(Direction::LEFT, 1);
    if (Held(K::D, K::RIGHT_ARROW)) UniversalCameraController::MoveDir(Direction::RIGHT, 1);
}
