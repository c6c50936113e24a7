// The signed volume of a closed mesh, which the hill mesh tests use to tell that every face of a
// built body points outwards.
#pragma once

#include "hill/mesh/mesh_data.h"

#include <glm/geometric.hpp>

// Positive when the faces of a closed mesh point outwards.
inline float SignedVolume(const MeshData& mesh) {
    float v = 0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const glm::vec3 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
                        c = mesh.vertices[mesh.triangles[t + 2]];
        v += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return v;
}
