/*
 * Keeps a mesh's per-vertex lists and its index list in step while normals are computed, meshes
 * joined, faces turned and points moved. Normals are a snapshot: moving vertices or joining meshes
 * does not recompute them.
 */
#include "hill/mesh/mesh_data.h"

#include <glm/geometric.hpp>

#include <utility>

void MeshData::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Left unnormalised: its length is twice the triangle's area, which is what weights the
        // sums below.
        const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        n = length > 1e-12f ? n / length : glm::vec3(0);
    }
}

void MeshData::Append(const MeshData& other) {
    // Taken before the vertices grow, because incoming indices shift by it: onto 4 vertices, 0, 1,
    // 3 become 4, 5, 7.
    const size_t base = vertices.size();
    const size_t otherCount = other.vertices.size();
    auto appendAttribute = [&](auto& mine, const auto& theirs) {
        using Value = typename std::decay_t<decltype(mine)>::value_type;
        if (mine.empty() && theirs.empty()) return;
        mine.resize(base, Value(0));
        if (theirs.size() == otherCount) {
            mine.insert(mine.end(), theirs.begin(), theirs.end());
        } else {
            // A list that doesn't match its own vertex count is dropped whole and replaced by
            // zeros.
            mine.resize(base + otherCount, Value(0));
        }
    };
    appendAttribute(colors, other.colors);
    appendAttribute(uvs, other.uvs);
    appendAttribute(normals, other.normals);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    triangles.reserve(triangles.size() + other.triangles.size());
    for (int i : other.triangles) triangles.push_back(i + static_cast<int>(base));
}

void MeshData::ReverseNormals() {
    for (glm::vec3& n : normals) n = -n;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) std::swap(triangles[t], triangles[t + 1]);
}

void MeshData::SetColor(glm::vec4 color) { colors.assign(vertices.size(), color); }

void MeshData::Translate(glm::vec3 offset) {
    for (glm::vec3& v : vertices) v += offset;
}
