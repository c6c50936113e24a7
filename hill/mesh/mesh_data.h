// Area hill/mesh: coloured meshes as plain data, triangulated polygons, upload to the renderer.
// MeshData: a coloured triangle mesh as plain data, what the hill builders, the distance markers,
// the terrain and the hill creator produce and the renderer uploads. A face's front is the side
// its normal points to, normal = normalised cross(v1 - v0, v2 - v0) of its triangle.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

struct MeshData {
    std::string name;
    std::vector<glm::vec3> vertices;
    // Three indices per triangle.
    std::vector<int> triangles;
    // RGBA 0..1, one per vertex (or none).
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    // One per vertex, or none.
    std::vector<glm::vec3> normals;
    // Drawn with alpha blending instead of opaque.
    bool transparent = false;

    bool Empty() const { return triangles.empty(); }
    // Per-vertex normals: the area-weighted mean of the faces around each vertex; a vertex of
    // degenerate faces only gets a zero normal rather than a NaN one.
    void RecalculateNormals();
    // Appends another mesh's vertices, attributes and triangles; attributes the other mesh lacks
    // are filled with zeros so that every array stays one per vertex.
    void Append(const MeshData& other);
    // Turns every face over: normals negated, the first two indices of each triangle swapped.
    void ReverseNormals();
    void SetColor(glm::vec4 color);
    void Translate(glm::vec3 offset);
};
