/*
 * Copies a target view, held in public fields, onto the transform and camera each frame, so
 * callers change the fields and Update carries them out. A second set of fields, the ones ending
 * in _last, keeps the view that LoadLast brings back. Saved views go through the store instead,
 * under keys that end in the given number. The rig, where there is one, sets the upper limit of
 * the field of view.
 */
#include "presentation/cameras/universal_camera_control.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "presentation/cameras/camera_rig_math.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/keyboard_mouse_input_flags.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr float ResetFov = 70;
constexpr float DefaultDistance = -100;

// Compares the squared length, so vectors shorter than about 0.00001 count as zero. A zero vector
// stands for "not set" in look_at and position_to_set_last.
bool IsZero(const glm::vec3& v) { return glm::dot(v, v) < 1e-10f; }

// Key("CameraXPos", 3) gives "CameraXPos3". SaveCamera and LoadLastCameraPosition must use the
// same names.
std::string Key(const char* name, int cid) { return name + std::to_string(cid); }
}  // namespace

CompleteCameraController* UniversalCameraControl::Rig() const {
    // The search starts at the parent and stops at the nearest rig, which is then cached. While
    // none is found, each call walks up again.
    if (!CCC)
        for (Transform* t = GetTransform().Parent(); t && !CCC; t = t->Parent())
            CCC = t->Owner().GetComponent<CompleteCameraController>();
    return CCC.Get();
}

void UniversalCameraControl::Start() { Rig(); }

// In the play scene the shake keeps the camera at the rig's origin until the player detaches it.
bool UniversalCameraControl::PlacesCamera() const {
    return !GlobalVariables::IsPlayScene() || KeyboardMouseInputFlags::CameraFree;
}

void UniversalCameraControl::Update() {
    if (!is_enabled) return;
    if (PlacesCamera()) {
        Transform& t = GetTransform();
        // The position goes first because the look rotation below is computed from it.
        t.SetPosition(position_to_set);
        if (!IsZero(look_at)) {
            if (auto rotation = CameraRigMath::LookRotation(t.Position(), look_at)) t.SetRotation(*rotation);
            // Reads the resulting turn back into the target. Without this the line after the
            // block, and every later frame, would restore the old rotation.
            rotation_to_set = t.LocalEulerAngles();
            // Cleared even when LookRotation gave no result, so later turns through
            // rotation_to_set are not overridden.
            look_at = glm::vec3(0.0f);
        }
        t.SetLocalEulerAngles(rotation_to_set);
    }
    // Runs outside the placement check, so the field of view still reaches the camera when the rig
    // holds its position.
    ApplyFov();
}

void UniversalCameraControl::ApplyFov() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    if (camera->orthographic)
        camera->orthographicSize = fov;
    else
        camera->fieldOfView = fov;
}

void UniversalCameraControl::SetFov(float val) { fov = std::clamp(val, GetMinFov(), GetMaxFov()); }

float UniversalCameraControl::GetMaxFov() const {
    const CompleteCameraController* rig = Rig();
    return rig ? CameraRigMath::MaxFovOf(rig->currentPreset) : CameraRigMath::MaxFov;
}

glm::vec3 UniversalCameraControl::GetDefaultCamPos() {
    const HillData* hill = HillOpened::current_hill();
    if (!hill) return {0, 0, DefaultDistance};
    glm::vec3 offset = hill->construction.GetBezierOffset(true, false);
    return {offset.x, offset.y, DefaultDistance};
}

void UniversalCameraControl::ResetDefault() {
    type = CamType::DEFAULT;
    // The default position has z = -100 and is never zero, so a later LoadLast accepts it as a
    // view to return to.
    position_to_set = position_to_set_last = GetDefaultCamPos();
    rotation_to_set = rotation_to_set_last = glm::vec3(0.0f);
    look_at = look_at_last = glm::vec3(0.0f);
    fov = fov_last = ResetFov;
}

// From FREE the first call normally restores the last view as LOCKED and the second goes to
// DEFAULT. In DEFAULT the call changes nothing.
void UniversalCameraControl::ResetFunction() {
    if (type == CamType::LOCKED)
        ResetDefault();
    else if (type == CamType::FREE)
        LoadLast();
}

void UniversalCameraControl::LoadLast() {
    // A zero position is the field's initial value and means that no view has been set yet.
    if (IsZero(position_to_set_last)) {
        ResetDefault();
        return;
    }
    type = CamType::LOCKED;
    position_to_set = position_to_set_last;
    rotation_to_set = rotation_to_set_last;
    look_at = look_at_last;
    fov = fov_last;
}

void UniversalCameraControl::SaveCamera(int cid) const {
    Store& s = Store::Current();
    // This flag is what tells LoadLastCameraPosition that the values below exist. The targets are
    // stored, not the transform; look_at and type are not kept.
    s.SetBool(Key("IsSaved", cid), true);
    s.SetFloat(Key("CameraXPos", cid), position_to_set.x);
    s.SetFloat(Key("CameraYPos", cid), position_to_set.y);
    s.SetFloat(Key("CameraZPos", cid), position_to_set.z);
    s.SetFloat(Key("CameraXRot", cid), rotation_to_set.x);
    s.SetFloat(Key("CameraYRot", cid), rotation_to_set.y);
    s.SetFloat(Key("CameraZRot", cid), rotation_to_set.z);
    s.SetFloat(Key("CameraFOV", cid), fov);
}

void UniversalCameraControl::LoadLastCameraPosition(int cid) {
    const Store& s = Store::Current();
    position_to_set = GetDefaultCamPos();
    // The default place faces the hill's profile; kept, a turn left by the live views or another
    // venue would leave the hill out of sight.
    if (!s.GetBool(Key("IsSaved", cid))) {
        // Clearing look_at matters too, since a pending point would turn the camera again in the
        // next Update. The field of view stays as it was.
        rotation_to_set = look_at = glm::vec3(0.0f);
        return;
    }
    position_to_set = {s.GetFloat(Key("CameraXPos", cid)), s.GetFloat(Key("CameraYPos", cid)),
                       s.GetFloat(Key("CameraZPos", cid))};
    rotation_to_set = {s.GetFloat(Key("CameraXRot", cid)), s.GetFloat(Key("CameraYRot", cid)),
                       s.GetFloat(Key("CameraZRot", cid))};
    // The current field of view is passed as the fallback for a missing value.
    fov = s.GetFloat(Key("CameraFOV", cid), fov);
}

void UniversalCameraControl::RecalculateCameraPosition(const glm::vec3& posStart, const glm::vec3& rotStart,
                                                       const glm::vec3& posEnd, const glm::vec3& rotEnd) {
    Transform& t = GetTransform();
    const glm::vec3 dPos = posEnd - posStart;
    const glm::vec3 dRot = rotEnd - rotStart;
    // Starts from the transform's present angles, not from the target, and turns against dRot.
    rotation_to_set = t.LocalEulerAngles() - dRot;
    // The camera swings about the vertical axis through the origin as the hill turns under it.
    const glm::vec3 p = t.Position() + dPos;
    // The move is added before the turn, so the swing starts from the shifted place. With p = (0,
    // 5, -100) and dRot.y = 90, r is 100 and the angle goes from -90 to 0, giving (100, 5, 0);
    // height is untouched.
    const float r = std::hypot(p.x, p.z);
    const float phi = glm::radians(glm::degrees(std::atan2(p.z, p.x)) + dRot.y);
    position_to_set = {r * std::cos(phi), p.y, r * std::sin(phi)};
    // Written to the transform at once because the next call reads it from there, and several
    // calls may come before an Update.
    t.SetPosition(position_to_set);
    t.SetLocalEulerAngles(rotation_to_set);
}
