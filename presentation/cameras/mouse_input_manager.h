// MouseInputManager: the mouse's part in steering the cameras, on "ManagerHelper". In the play
// scene the wheel zooms the gameplay camera, and while the free camera flies the wheel zooms it
// and a drag with the right button turns it; the hill creator's camera answers the same wheel and
// drag. The creator's gizmo and brush are handled by the creator's CreatorMouseViews on the same
// object, which this hands the creator scene's frames to.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec2.hpp>

#include <optional>

class HillCameraControllerGameplay;

class MouseInputManager : public Component {
public:
    // The scene's own hook: the scene's camera panel, and no previous pointer position.
    void Start() override;
    void Update() override;

    void CameraControl();
    void CameraZoomControl();
    void PlayScene();
    // The creator's free camera.
    void HillCreator();
    void CameraControlActive(bool set) { camControlActive = set; }
    bool CameraControlActive() const { return camControlActive; }

    // The pointer's movement since the last frame; none on the first frame that sees the pointer.
    static glm::vec2 Delta(const std::optional<glm::vec2>& last, glm::vec2 now);

    glm::vec2 mouseDeltaPositionFix{0.0f};

private:
    Ref<HillCameraControllerGameplay> HCCG;
    std::optional<glm::vec2> lastMousePosition;
    bool camControlActive = true;
};
