// FollowObjectForWeather: the weather's follower: keeps the weather object at the camera holder's
// position plus its offsets after every frame's updates, never copying the rotation, so the snow
// falls around whatever the camera films.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec3.hpp>

class FollowObjectForWeather : public Component {
public:
    void Awake() override { RefreshFollow(); }
    void LateUpdate() override;

    void RefreshFollow();
    void SetAdditionalOffset(float x, float y, float z) { AddOffset = {x, y, z}; }
    void SetOriginalPosition(float x, float y, float z) { OrgPos = {x, y, z}; }
    void SetRotationOnCameraChange(float x, float y, float z);

    Ref<GameObject> followThisObject;
    glm::vec3 OrgPos{0.0f};
    glm::vec3 AddOffset{0.0f};
};
