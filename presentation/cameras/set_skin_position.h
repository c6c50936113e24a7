// SetSkinPosition: places and scales the jumper model's preview by the stored distance value
// "CAMERA_DISTANCE_VALUE" and the screen's shape, so that a narrow phone shows the model as
// whole as a tablet does. SetSkinPositionv2 is its successor's slot and does nothing.
#pragma once

#include "engine/core/component.h"

#include <glm/vec3.hpp>

struct SkinPlacement {
    glm::vec3 position{0.0f};
    float scale = 1;
};

class SetSkinPosition : public Component {
public:
    // Where the preview stands at distance value `d` on a screen of width / height `aspect`.
    static SkinPlacement Placement(int d, float aspect);

    void Start() override { Apply(); }
    void Update() override { Apply(); }

    glm::vec3 InitPos{0.0f};
    glm::vec3 InitScale{1.0f};
    float scaleCam = 0, yCam = 0, xCam = 0;

private:
    void Apply();
};

class SetSkinPositionv2 : public Component {};
