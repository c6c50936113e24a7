/*
 * Describes the collider as a single circle centred on the offset.
 */
#include "engine/physics2d/circle_collider2d.h"

#include <algorithm>

void CircleCollider2D::SetRadius(float value) {
    // Zero and negative radii become 0.0001.
    radius = std::max(value, 0.0001f);
    ShapeChanged();
}

std::vector<ColliderShape2D> CircleCollider2D::Shapes() const {
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::CIRCLE;
    shape.center = Offset();
    shape.radius = radius;
    return {shape};
}
