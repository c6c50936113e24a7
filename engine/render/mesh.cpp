/*
 * Holds a mesh's vertex data and triangle lists, and derives bounds and normals from them. Setters
 * raise the version through MarkChanged, which shows when computed normals are stale. Triangle
 * indices are checked against the vertices present at that moment, so vertices must be set first.
 * Normals come from the caller or are computed on demand.
 */
#include "engine/render/mesh.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"

#include <algorithm>

// Returns the axis-aligned box around the transformed box. Absolute matrix entries add up the
// largest reach along each axis: extents (1, 2, 3) turned 90 degrees about z become (2, 1, 3). The
// w component is dropped, so the matrix must be affine.
Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    glm::vec3 c = glm::vec3(matrix * glm::vec4(center, 1.0f));
    glm::vec3 e = Extents();
    glm::vec3 extent(0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) extent[i] += std::abs(matrix[j][i]) * e[j];
    return {c, extent * 2.0f};
}

namespace {
std::vector<glm::vec3> NormalsOf(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles) {
    std::vector<glm::vec3> result(vertices.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Area-weighted: the cross product's length is twice the triangle's area.
        glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        result[a] += n;
        result[b] += n;
        result[c] += n;
    }
    for (auto& n : result) {
        float length = glm::length(n);
        // Vertices in no triangle, or only in degenerate ones, have no direction to normalise and
        // get straight up.
        n = length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    return result;
}
}  // namespace

void Mesh::Clear() {
    vertices.clear();
    submeshes.assign(1, {});
    colors.clear();
    uvs.clear();
    normals.clear();
    bounds = {};
    MarkChanged();
}

void Mesh::SetVertices(std::vector<glm::vec3> v) {
    vertices = std::move(v);
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    SKIJUMP_ASSERT(submesh >= 0);
    // A list cut short would shift every triangle after the cut.
    SKIJUMP_ASSERT(triangles.size() % 3 == 0);
    if (submesh < 0) return;
    if (submesh >= SubMeshCount()) submeshes.resize(submesh + 1);
    // Integer division drops an incomplete last triangle: 7 indices become 6, which the steps of
    // three below rely on.
    triangles.resize(triangles.size() / 3 * 3);
    const int count = VertexCount();
    const auto inside = [count](int t) { return t >= 0 && t < count; };
    // A list that names only the mesh's own vertices, as nearly every list does, is kept as given.
    if (!std::all_of(triangles.begin(), triangles.end(), inside)) {
        std::vector<int> kept;
        kept.reserve(triangles.size());
        for (size_t i = 0; i < triangles.size(); i += 3)
            if (std::all_of(triangles.begin() + i, triangles.begin() + i + 3, inside))
                kept.insert(kept.end(), triangles.begin() + i, triangles.begin() + i + 3);
        Log::Error("MESH TRIANGLES OUTSIDE THE VERTICES WERE DROPPED");
        triangles = std::move(kept);
    }
    submeshes[submesh] = std::move(triangles);
    MarkChanged();
}

void Mesh::SetColors(std::vector<glm::vec4> c) {
    colors = std::move(c);
    MarkChanged();
}

void Mesh::SetUVs(std::vector<glm::vec2> u) {
    uvs = std::move(u);
    MarkChanged();
}

void Mesh::SetNormals(std::vector<glm::vec3> n) {
    normals = std::move(n);
    MarkChanged();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    boneWeights = std::move(weights);
    MarkChanged();
}

void Mesh::SetBindPoses(std::vector<glm::mat4> poses) {
    bindPoses = std::move(poses);
    MarkChanged();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one submesh stays; shrinking discards the lists beyond the count.
    submeshes.resize(std::max(1, count));
    MarkChanged();
}

// Stores the result as if the caller had given it, so Normals() returns it unchanged until it is
// replaced or the vertex count differs.
void Mesh::RecalculateNormals() { SetNormals(NormalsOf(vertices, AllTriangles())); }

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a vertex rather than zero keeps the origin out of boxes that don't contain it.
    glm::vec3 lo = vertices[0], hi = vertices[0];
    for (auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

const std::vector<int>& Mesh::Triangles(int submesh) const {
    // Static so that the reference returned for an out-of-range submesh stays valid.
    static const std::vector<int> none;
    return submesh >= 0 && submesh < SubMeshCount() ? submeshes[submesh] : none;
}

std::vector<int> Mesh::AllTriangles() const {
    std::vector<int> all;
    for (auto& s : submeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

const std::vector<glm::vec3>& Mesh::Normals() const {
    // Given normals count only when there is one per vertex; otherwise they are computed once per
    // version, and a setter's version bump forces a fresh pass.
    if (normals.size() == vertices.size()) return normals;
    if (computedNormalsVersion != Version()) {
        computedNormals = NormalsOf(vertices, AllTriangles());
        computedNormalsVersion = Version();
    }
    return computedNormals;
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (auto& s : submeshes) count += s.size() / 3;
    return static_cast<int>(count);
}
