// CircleCollider2D: a circle around the object's origin plus the offset; the jumper's body.
#pragma once

#include "engine/physics2d/collider2d.h"

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    std::vector<ColliderShape2D> Shapes() const override;

private:
    float radius = 0.5f;
};
