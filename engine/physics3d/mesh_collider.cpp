/*
 * Keeps a copy of the mesh for the getters and hands another to the base for casting.
 */
#include "engine/physics3d/mesh_collider.h"

void MeshCollider::SetMesh(std::vector<glm::vec3> newVertices, std::vector<uint32_t> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    SetTriangles(vertices, indices);
}
