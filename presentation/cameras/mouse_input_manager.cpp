/*
 * Measures the pointer's movement once per frame and passes the frame to the handler for the
 * current scene. The movement is kept in a shared field that CameraControl reads, so it has to be
 * computed before the handlers run and the pointer stored after it. In the play scene the
 * CameraFree flag decides whether the wheel reaches the free camera or the gameplay presets.
 */
#include "presentation/cameras/mouse_input_manager.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "jumper/physics/jumper_object_names.h"
#include "presentation/cameras/creator_mouse_views.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"
#include "presentation/cameras/keyboard_mouse_input_flags.h"
#include "presentation/cameras/universal_camera_controller.h"

#include <cmath>

namespace {
using Direction = UniversalCameraController::Direction;
constexpr int RightButton = 1;
// Degrees of turn per pixel of a right-button drag.
constexpr float LookPerPixel = 0.1f;
}  // namespace

glm::vec2 MouseInputManager::Delta(const std::optional<glm::vec2>& last, glm::vec2 now) {
    // From (100, 50) to (110, 45) the result is (10, -5).
    return last ? now - *last : glm::vec2(0.0f);
}

void MouseInputManager::Start() {
    GameObject* controller = GameObject::Find(HillCameraControllerGameplay::ObjectName, true);
    HCCG = controller ? controller->GetComponent<HillCameraControllerGameplay>() : nullptr;
    // Starting from (0, 0) instead would make the pointer's whole first position count as a drag.
    lastMousePosition.reset();
}

void MouseInputManager::Update() {
    if (!Input::MousePresent()) return;
    const glm::vec2 pointer = Input::MousePosition();
    mouseDeltaPositionFix = Delta(lastMousePosition, pointer);
    if (GlobalVariables::IsPlayScene())
        PlayScene();
    else if (GlobalVariables::CompareScene(ScenesNumeration::CreatorScene)) {
        HillCreator();
        if (auto* views = GetComponent<CreatorMouseViews>()) views->CreatorViews(mouseDeltaPositionFix);
    }
    // Stored in every scene and whether or not a button is held, so a drag that begins later
    // starts with one frame's movement, not a jump.
    lastMousePosition = pointer;
}

void MouseInputManager::CameraControl() {
    // Blocks the wheel and the drag together, but not CameraZoomControl.
    if (!camControlActive) return;
    const float wheel = Input::MouseScrollDelta().y;
    if (wheel > 0) UniversalCameraController::Zoom(Direction::UP, 3);
    if (wheel < 0) UniversalCameraController::Zoom(Direction::DOWN, 3);
    // Tested after the wheel, which therefore zooms with no button held.
    if (!Input::GetMouseButton(RightButton)) return;
    // The sign picks the direction and the size becomes the amount: 30 pixels to the left turn
    // LEFT by 3.
    const float dx = LookPerPixel * mouseDeltaPositionFix.x;
    if (dx != 0) UniversalCameraController::LookAtDir(dx > 0 ? Direction::RIGHT : Direction::LEFT, 1, std::abs(dx));
    const float dy = LookPerPixel * mouseDeltaPositionFix.y;
    if (dy != 0) UniversalCameraController::LookAtDir(dy > 0 ? Direction::UP : Direction::DOWN, 1, std::abs(dy));
}

void MouseInputManager::HillCreator() { CameraControl(); }

void MouseInputManager::CameraZoomControl() {
    HillCameraControllerGameplay* presets = HCCG.Get();
    // The wheel is ignored while no jumper body is found.
    if (!presets || !GameObject::Find(JumperObjectNames::PlayerBodyPath)) return;
    const float wheel = Input::MouseScrollDelta().y;
    if (wheel != 0) presets->CameraZoom(wheel > 0, true, true);
}

void MouseInputManager::PlayScene() {
    if (KeyboardMouseInputFlags::CameraFree)
        CameraControl();
    else
        CameraZoomControl();
}
