/*
 * Describes the box as one polygon of four corners, counter-clockwise from the lower left.
 */
#include "engine/physics2d/box_collider2d.h"

#include <glm/common.hpp>

void BoxCollider2D::SetSize(glm::vec2 value) {
    // Each side is clamped alone, so (0, 2) becomes (0.001, 2) and keeps an area.
    size = glm::max(value, glm::vec2(0.001f));
    ShapeChanged();
}

std::vector<ColliderShape2D> BoxCollider2D::Shapes() const {
    glm::vec2 h = size * 0.5f;
    glm::vec2 c = Offset();
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::POLYGON;
    shape.points = {c + glm::vec2(-h.x, -h.y), c + glm::vec2(h.x, -h.y), c + glm::vec2(h.x, h.y),
                    c + glm::vec2(-h.x, h.y)};
    return {shape};
}
