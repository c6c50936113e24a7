/*
 * Turns a 2D outline into a flat mesh at z = 0, built on the triangulation's own points because
 * its triangles index those, with x and y doubling as texture coordinates.
 */
#include "hill/collider_to_mesh.h"

#include "engine/geometry/triangulation.h"

MeshData ColliderToMesh::FlatMesh(const std::vector<glm::vec2>& points) {
    MeshData mesh;
    const Triangulation t = TriangulatePolygon(points);
    mesh.vertices.reserve(t.points.size());
    for (glm::vec2 p : t.points) mesh.vertices.emplace_back(p.x, p.y, 0);
    mesh.uvs = t.points;
    mesh.triangles.reserve(t.triangles.size() * 3);
    for (const std::array<int, 3>& triangle : t.triangles) mesh.triangles.insert(mesh.triangles.end(), triangle.begin(), triangle.end());
    mesh.RecalculateNormals();
    return mesh;
}
