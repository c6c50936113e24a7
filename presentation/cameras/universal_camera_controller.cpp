/*
 * Turns directions and steps into changes of the camera control's target fields, which the
 * control's Update then applies. FindObjects fills two static references that the other calls
 * share; without a camera control they do nothing. Moving the camera sets it FREE, and from then
 * on SetAllProperties is ignored until the type changes again, for example through LockCam or the
 * control's ResetFunction.
 */
#include "presentation/cameras/universal_camera_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/settings/global_variables.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/universal_camera_control.h"

#include <algorithm>

namespace {
using Direction = UniversalCameraController::Direction;
using CamType = UniversalCameraControl::CamType;

// Degrees or metres per second at step 1; the pad's held buttons grow the step.
float FrameStep(int step) { return Time::DeltaTime() * 50 * static_cast<float>(step); }
}  // namespace

UniversalCameraControl* UniversalCameraController::Control() { return UCC.Get(); }

void UniversalCameraController::Reset() {
    UCC = nullptr;
    CCC = nullptr;
}

void UniversalCameraController::FindObjects() {
    GameObject* main = GameObject::Find("Main Camera");
    // Both references are overwritten even when nothing is found, so none from an earlier scene
    // stays in use.
    UCC = main ? main->GetComponent<UniversalCameraControl>() : nullptr;
    CCC = main ? main->GetComponentInParent<CompleteCameraController>() : nullptr;
    // Update does nothing until is_enabled is set. Outside the play scene the flag is left as it
    // is.
    if (UCC && GlobalVariables::IsPlayScene()) UCC->is_enabled = true;
}

void UniversalCameraController::MoveDir(Direction dir, int step) {
    UniversalCameraControl* ucc = UCC.Get();
    if (!ucc) return;
    Transform& t = ucc->GetTransform();
    // With a frame of 0.02 s and step 2 this is 0.02 * 50 * 2 = 2, so FORWARD moves by 2 and UP by
    // 1.5.
    const float d = FrameStep(step);
    // Along the camera's own axes; sideways and vertical moves are slower than forward ones.
    glm::vec3 move{0.0f};
    switch (dir) {
    case Direction::UP: move = t.Up() * 0.75f; break;
    case Direction::DOWN: move = -t.Up() * 0.75f; break;
    case Direction::RIGHT: move = t.Right() * 0.75f; break;
    case Direction::LEFT: move = -t.Right() * 0.75f; break;
    case Direction::FORWARD: move = t.Forward(); break;
    case Direction::BACKWARD: move = -t.Forward(); break;
    }
    // Moving the transform itself lets several directions in one frame add up, as each call starts
    // from the present position.
    t.SetPosition(t.Position() + move * d);
    // Keeps the target in line with the transform; otherwise the next Update would put the camera
    // back.
    ucc->position_to_set = t.Position();
    FreeCam();
}

void UniversalCameraController::LookAtDir(Direction dir, int step, float direct_value) {
    UniversalCameraControl* ucc = UCC.Get();
    if (!ucc) return;
    // A direct value ignores both step and frame time, and a negative one turns the opposite way.
    // FORWARD and BACKWARD have no effect here.
    const float d = direct_value != 0 ? direct_value : FrameStep(step);
    if (dir == Direction::UP) ucc->rotation_to_set.x -= d;
    if (dir == Direction::DOWN) ucc->rotation_to_set.x += d;
    if (dir == Direction::RIGHT) ucc->rotation_to_set.y += d;
    if (dir == Direction::LEFT) ucc->rotation_to_set.y -= d;
}

void UniversalCameraController::Zoom(Direction dir, int step) {
    UniversalCameraControl* ucc = UCC.Get();
    if (!ucc) return;
    // Without a rig (the hill creator) there is no preset to zoom: the field of view changes.
    if (CompleteCameraController* rig = CCC.Get(); rig && rig->currentPreset.fovScaling) {
        // A reference, so the change and the clamp below act on the rig's own current preset.
        float& zoom = rig->currentPreset.zoom;
        // The field of view decides whether zooming may go on, while the zoom has its own range.
        // Each call changes it by 0.01 whatever the step or frame time.
        if (dir == Direction::UP && ucc->fov > UniversalCameraControl::GetMinFov()) zoom += 0.01f;
        if (dir == Direction::DOWN && ucc->fov < ucc->GetMaxFov()) zoom -= 0.01f;
        zoom = std::clamp(zoom, 0.01f, 2.5f);
        return;
    }
    // With a frame of 0.02 s and step 2 the field of view changes by 0.02 * 30 * 2 = 1.2.
    const float d = Time::DeltaTime() * 30 * static_cast<float>(step);
    if (dir == Direction::UP) ucc->fov -= d;
    if (dir == Direction::DOWN) ucc->fov += d;
    ucc->fov = std::clamp(ucc->fov, UniversalCameraControl::GetMinFov(), ucc->GetMaxFov());
}

void UniversalCameraController::FreeCam() {
    if (UniversalCameraControl* ucc = UCC.Get()) ucc->type = CamType::FREE;
}

void UniversalCameraController::LockCam() {
    if (UniversalCameraControl* ucc = UCC.Get()) ucc->type = CamType::LOCKED;
}

void UniversalCameraController::SetAllProperties(const glm::vec3& position, const glm::vec3& rotation,
                                                 const glm::vec3& lookAt, float fov) {
    UniversalCameraControl* ucc = UCC.Get();
    if (!ucc || ucc->type == CamType::FREE) return;
    // The _last copies let LoadLast return to this view after the player has moved away from it.
    ucc->position_to_set = ucc->position_to_set_last = position;
    ucc->rotation_to_set = ucc->rotation_to_set_last = rotation;
    ucc->look_at = ucc->look_at_last = lookAt;
    ucc->fov = ucc->fov_last = fov;
    // Takes a DEFAULT camera to LOCKED, so that ResetFunction then leads back to the default view.
    LockCam();
}
