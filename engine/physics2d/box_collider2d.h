// BoxCollider2D: an axis-aligned rectangle in the object's local space, centred on the offset.
#pragma once

#include "engine/physics2d/collider2d.h"

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 value);

    std::vector<ColliderShape2D> Shapes() const override;

private:
    glm::vec2 size{1.0f, 1.0f};
};
