// FollowScript: makes an object beside the jumper's model follow the body with its ski line's
// rotation and a fixed offset: the orientation sync point the skin is placed on, the skis'
// holder (rotation only) and the fall's snow. Only while the body is in the play scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

class FollowScript : public Component {
public:
    void Start() override;
    void Update() override;

    void Follow();

    Ref<GameObject> followThisObject;
    bool OnlyRotation = false;
    glm::vec3 offsetPos{0.0f};
};
