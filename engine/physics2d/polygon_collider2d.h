// PolygonCollider2D: a closed outline (one path) in the object's local space, convex or not; it is
// cut into convex pieces for the physics engine: a convex outline of up to 8 points stays one
// piece, a surface over a floor (a hill's slope or in-run body) is cut into upright slices along
// the surface, anything else into triangles. The hills use it for whole slope outlines, often as a
// trigger.
#pragma once

#include "engine/physics2d/collider2d.h"

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& Points() const { return points; }
    void SetPoints(std::vector<glm::vec2> value);

    std::vector<ColliderShape2D> Shapes() const override;

    // The convex pieces of a simple polygon, counter-clockwise; exposed for tests.
    static std::vector<std::vector<glm::vec2>> ConvexPieces(const std::vector<glm::vec2>& outline);

private:
    std::vector<glm::vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};
