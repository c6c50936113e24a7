// BoxCollider: a 3D box (centre and size in the object's local space) for ray casts.
#pragma once

#include "engine/physics3d/collider.h"

class BoxCollider : public Collider {
public:
    BoxCollider();

    glm::vec3 Center() const { return center; }
    glm::vec3 Size() const { return size; }
    void SetCenter(glm::vec3 value);
    void SetSize(glm::vec3 value);

private:
    void Rebuild();

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};
