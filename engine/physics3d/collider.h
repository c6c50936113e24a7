// Collider: the base of the 3D colliders that ray casts see (picking, terrain). Its shape is a
// triangle mesh in the object's local space, held in a BVH built at the first cast after the
// shape changed (a play scene's terrain is never cast at, and its BVH cost a tenth of the scene's
// first frame); the object may move, turn and scale freely. Switching the component off hides it
// from casts. Its layer is its game object's.
#pragma once

#include "engine/core/component.h"
#include "engine/physics3d/triangle_bvh.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

class Collider : public Component {
public:
    // Built here when the shape changed since the last call.
    const TriangleBvh& Bvh() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetTriangles(std::vector<glm::vec3> vertices, const std::vector<uint32_t>& indices);

private:
    struct Shape {
        std::vector<glm::vec3> vertices;
        std::vector<uint32_t> indices;
    };
    mutable TriangleBvh bvh;
    mutable std::optional<Shape> unbuilt;
};
