// Area presentation/cameras: the play scene's cameras.
// CompleteCameraController: the play scene's camera on "Main Camera". It takes the sky colour the
// venue loader passes. Until the gameplay camera rig and its presets exist, it watches the
// player's jumper from the side, or shows the played hill whole when there is no jumper.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

class Camera;

class CompleteCameraController : public Component {
public:
    // The sky colour of the play scene's camera; a fixed light blue when none is given.
    static void CamBackgroundPass(std::optional<glm::vec4> sky, bool atStart);

    // Places `camera` on the -z side of the box so that the whole box is in view.
    static void FrameFromSide(Camera& camera, const glm::vec3& min, const glm::vec3& max, float aspect);
    // Places `camera` on the -z side of `target`, `width` metres of the play plane across.
    static void FollowFromSide(Camera& camera, const glm::vec3& target, float width, float aspect);

    void LateUpdate() override;

private:
    bool framed = false;
    Ref<GameObject> jumper;
};
