// FollowObject: keeps its object at a followed object's position plus an origin offset and an
// added offset, after every frame's updates. By its object's name it picks what it follows: the
// weather follows the camera holder, a parallax background the player's jumper, the developers'
// testing tool the jumper from the world origin. The venue loader refreshes every follower after
// a build; the parallax system places its backgrounds through SetOriginalPosition.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec3.hpp>

class FollowObject : public Component {
public:
    void Awake() override { RefreshFollow(); }
    void LateUpdate() override;

    virtual void RefreshFollow();
    void SetAdditionalOffset(float x, float y, float z) { AddOffset = {x, y, z}; }
    void SetOriginalPosition(float x, float y, float z) { OrgPos = {x, y, z}; }

    Ref<GameObject> followThisObject;
    glm::vec3 OrgPos{0.0f};
    glm::vec3 AddOffset{0.0f};
    bool followRotation = false;
};
