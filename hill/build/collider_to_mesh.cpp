/*
 * Triangulates the polygon collider's outline and gives the result to the mesh renderer.
 * RenderAgain reads the points as they are at the call, so it must run after the collider has been
 * changed.
 */
#include "hill/build/collider_to_mesh.h"

#include "engine/core/game_object.h"
#include "engine/geometry/triangulation.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "hill/mesh/mesh_upload.h"

void ColliderToMesh::RenderAgain() {
    // Headless, nothing is drawn: the triangulation would be thrown away.
    const Renderer* drawing = Renderer::Current();
    if (!drawing || !drawing->DrawsFrames()) return;
    // Looked up on first need and then kept for later rebuilds.
    if (!pc2) pc2 = GetComponent<PolygonCollider2D>();
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!pc2 || !renderer) return;
    renderer->SetMesh(UploadMesh(FlatMesh(pc2->Points())));
}

MeshData ColliderToMesh::FlatMesh(const std::vector<glm::vec2>& points) {
    MeshData mesh;
    const Triangulation t = TriangulatePolygon(points);
    mesh.vertices.reserve(t.points.size());
    // Vertices come from the triangulation's own point list, not from the input, because the
    // triangle indices refer to that list.
    for (glm::vec2 p : t.points) mesh.vertices.emplace_back(p.x, p.y, 0);
    mesh.uvs = t.points;
    mesh.triangles.reserve(t.triangles.size() * 3);
    // Turned to face -z, towards the camera of the 2D view.
    for (const std::array<int, 3>& triangle : t.triangles) {
        mesh.triangles.insert(mesh.triangles.end(), {triangle[0], triangle[2], triangle[1]});
    }
    // Normals depend on the triangles' winding, so this comes after they are filled in.
    mesh.RecalculateNormals();
    return mesh;
}
