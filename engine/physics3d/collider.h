// Collider: the base of the 3D colliders that ray casts see (picking, terrain). Its shape is a
// triangle mesh in the object's local space, held in a BVH rebuilt only when the shape changes;
// the object may move, turn and scale freely. Switching the component off hides it from casts.
// Its layer is its game object's.
#pragma once

#include "engine/core/component.h"
#include "engine/physics3d/triangle_bvh.h"

#include <glm/glm.hpp>

#include <vector>

class Collider : public Component {
public:
    const TriangleBvh& Bvh() const { return bvh; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetTriangles(std::vector<glm::vec3> vertices, const std::vector<uint32_t>& indices);

private:
    TriangleBvh bvh;
};
