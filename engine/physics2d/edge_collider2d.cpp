/*
 * Keeps the points as given and builds a single offset chain from them whenever the shapes are
 * asked for.
 */
#include "engine/physics2d/edge_collider2d.h"

#include <glm/geometric.hpp>

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> value) {
    points = std::move(value);
    ShapeChanged();
}

std::vector<ColliderShape2D> EdgeCollider2D::Shapes() const {
    ColliderShape2D shape;
    shape.kind = ColliderShape2D::Kind::CHAIN;
    for (const glm::vec2& p : points) {
        glm::vec2 q = p + Offset();
        // Box2D refuses chain vertices closer than its linear slop.
        if (!shape.points.empty() && glm::distance(shape.points.back(), q) < 0.001f) continue;
        shape.points.push_back(q);
    }
    // A lone point spans no segment, and AddChain asserts on a chain that short.
    if (shape.points.size() < 2) return {};
    return {shape};
}
