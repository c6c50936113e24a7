/*
 * Both upload overloads fill a fresh mesh in the same order: vertices, triangles, then whichever
 * optional lists match the vertex count, with the bounds computed last from the finished mesh. The
 * material is picked separately, from the transparent flag alone.
 */
#include "hill/mesh/mesh_upload.h"

std::shared_ptr<Mesh> UploadMesh(const MeshData& data) {
    auto mesh = Mesh::Create();
    mesh->SetVertices(data.vertices);
    mesh->SetTriangles(data.triangles);
    // An optional list goes up only with exactly one entry per vertex; 3 colours for 4 vertices
    // are silently left out.
    if (data.colors.size() == data.vertices.size()) mesh->SetColors(data.colors);
    if (data.uvs.size() == data.vertices.size()) mesh->SetUVs(data.uvs);
    if (data.normals.size() == data.vertices.size()) mesh->SetNormals(data.normals);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> UploadMesh(MeshData&& data) {
    auto mesh = Mesh::Create();
    // Counted before the move, because a moved-from vector no longer has a size the checks below
    // could rely on.
    const size_t vertices = data.vertices.size();
    mesh->SetVertices(std::move(data.vertices));
    mesh->SetTriangles(std::move(data.triangles));
    if (data.colors.size() == vertices) mesh->SetColors(std::move(data.colors));
    if (data.uvs.size() == vertices) mesh->SetUVs(std::move(data.uvs));
    if (data.normals.size() == vertices) mesh->SetNormals(std::move(data.normals));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Material> MaterialFor(const MeshData& data) {
    auto material = Material::Create(data.transparent ? "Unlit/Transparent" : "Lit/VertexColor");
    if (data.transparent) material->SetRenderQueue(RenderQueue::Transparent);
    return material;
}
