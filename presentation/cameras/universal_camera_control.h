// UniversalCameraControl: on "Main Camera", a camera placed directly by a target position,
// rotation, one-shot look-at point and field of view. In the play scene it gives the camera the
// field of view the rig chose and places it only while the free camera is on (otherwise the
// shake keeps it at the rig's origin); in the hill creator it is the editor's camera, saved per
// venue. UniversalCameraController moves it by pad, keys and mouse.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec3.hpp>

class Camera;
class CompleteCameraController;

class UniversalCameraControl : public Component {
public:
    enum class CamType { DEFAULT = 0, LOCKED = 1, FREE = 2 };

    void Start() override;
    void Update() override;

    void SetFov(float val);
    // 110, or 125 for a fish-eye preset; a third of that for an orthographic one. 110 while no
    // gameplay preset has been applied (the creator has no rig).
    float GetMaxFov() const;
    static float GetMinFov() { return 1; }
    bool CanChangeFov(int dir) const { return dir != 0 ? fov < GetMaxFov() : fov > GetMinFov(); }
    // Gives the camera the field of view (or orthographic size) now, not on the next frame.
    void ApplyFov();

    // (0, 0, -100), beside the open hill's profile when a hill is open.
    static glm::vec3 GetDefaultCamPos();
    void ResetDefault();
    // The reset button: LOCKED to DEFAULT, FREE back to the last view set from outside.
    void ResetFunction();
    void LoadLast();
    void SaveCamera(int cid) const;
    void LoadLastCameraPosition(int cid);
    // Keeps the camera on the hill when the creator moves the hill by dPos or turns it by dRot.
    void RecalculateCameraPosition(const glm::vec3& posStart, const glm::vec3& rotStart, const glm::vec3& posEnd,
                                   const glm::vec3& rotEnd);

    CamType type = CamType::FREE;
    glm::vec3 position_to_set{0.0f};
    glm::vec3 rotation_to_set{0.0f};
    glm::vec3 look_at{0.0f};
    float fov = 100;
    glm::vec3 position_to_set_last{0.0f};
    glm::vec3 rotation_to_set_last{0.0f};
    glm::vec3 look_at_last{0.0f};
    float fov_last = 100;
    bool is_enabled = false;

private:
    CompleteCameraController* Rig() const;
    bool PlacesCamera() const;

    mutable Ref<CompleteCameraController> CCC;
};
