// MeshCollider: a 3D collider made of a triangle mesh (vertices in the object's local space and
// indices in threes), such as the terrain or a hill model.
#pragma once

#include "engine/physics3d/collider.h"

class MeshCollider : public Collider {
public:
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }

private:
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
};
