// EdgeCollider2D: an open line of points in the object's local space (hill profiles, in-run
// tracks). Both of its sides collide, and bodies slide over its joints without catching on them.
#pragma once

#include "engine/physics2d/collider2d.h"

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& Points() const { return points; }
    // Points closer together than a millimetre are merged; fewer than two leave no collider.
    void SetPoints(std::vector<glm::vec2> value);
    size_t PointCount() const { return points.size(); }

    std::vector<ColliderShape2D> Shapes() const override;

private:
    std::vector<glm::vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};
