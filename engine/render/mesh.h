// Mesh: triangles built by the game (hills, terrain, fences, markers): vertices, one or more
// triangle lists (submeshes, one material each), and optional colours, uvs and normals. Normals
// are computed from the triangles when none are given.
#pragma once

#include "engine/render/bounds.h"
#include "engine/render/gpu_resource.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

// Up to four bones move a vertex of a skinned mesh; the weights add up to 1.
struct BoneWeight {
    glm::ivec4 boneIndex{0};
    glm::vec4 weight{1.0f, 0.0f, 0.0f, 0.0f};
};

class Mesh : public GpuResource {
public:
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    void Clear();
    void SetVertices(std::vector<glm::vec3> vertices);
    // Indices into the vertices, three per triangle. Out-of-range triangles are dropped (logged).
    void SetTriangles(std::vector<int> triangles, int submesh = 0);
    void SetColors(std::vector<glm::vec4> colors);
    void SetUVs(std::vector<glm::vec2> uvs);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetSubMeshCount(int count);
    // For skinned meshes: one weight entry per vertex, and per bone the inverse of its pose
    // (mesh space to bone space) when the mesh was bound to the skeleton.
    void SetBoneWeights(std::vector<BoneWeight> weights);
    void SetBindPoses(std::vector<glm::mat4> poses);
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights; }
    const std::vector<glm::mat4>& BindPoses() const { return bindPoses; }
    void RecalculateNormals();
    void RecalculateBounds();

    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles(int submesh = 0) const;
    // Every submesh's triangles, one after the other.
    std::vector<int> AllTriangles() const;
    const std::vector<glm::vec4>& Colors() const { return colors; }
    const std::vector<glm::vec2>& UVs() const { return uvs; }
    // The given normals, or normals computed from the triangles when none (or too few) were given.
    const std::vector<glm::vec3>& Normals() const;
    int SubMeshCount() const { return static_cast<int>(submeshes.size()); }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const;
    const Bounds& GetBounds() const { return bounds; }

private:
    std::vector<glm::vec3> vertices;
    std::vector<std::vector<int>> submeshes{{}};
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec3> normals;
    std::vector<BoneWeight> boneWeights;
    std::vector<glm::mat4> bindPoses;
    mutable std::vector<glm::vec3> computedNormals;
    mutable uint64_t computedNormalsVersion = 0;
    Bounds bounds;
};
