/*
 * Builds a box mesh in code and hangs it on the body as a child, so it moves with the body without
 * any script. Add makes the object, and Box supplies its 24 vertices and 12 triangles.
 */
#include "jumper/model/jumper_stand_in_model.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace {

// About a crouched jumper's size: 1 m long, 1.2 m high, 0.5 m wide, standing on the body's circle.
constexpr glm::vec3 Size{1.0f, 1.2f, 0.5f};
constexpr glm::vec4 SuitColour{0.85f, 0.15f, 0.15f, 1.0f};

std::shared_ptr<Mesh> Box(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    // One quad per face, each with its own corners so that the normals stay flat.
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            // n points out of the face, and u and v span it; the modulo picks the other two axes
            // in cyclic order.
            glm::vec3 n = axes[axis] * sign;
            glm::vec3 u = axes[(axis + 1) % 3];
            glm::vec3 v = axes[(axis + 2) % 3];
            // Reversing n alone would mirror the face; the swap keeps the winding, seen from
            // outside, the same on all six.
            if (sign < 0) std::swap(u, v);
            int first = static_cast<int>(vertices.size());
            // The first corner of the +x face is (1, -1, -1) * h, which for Size is (0.5, -0.6,
            // -0.25).
            for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
                vertices.push_back((n + u * c.x + v * c.y) * h);
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
        }
    }
    auto mesh = Mesh::Create();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    // The normals come from the triangles, so vertices and indices must be set first.
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

GameObject* JumperStandInModel::Add(GameObject& body) {
    GameObject* model = GameObject::Create("Model", &body);
    // The box is centred on its own origin; raising it by half its height, 0.6, puts its underside
    // at the body's origin.
    model->transform.SetLocalPosition({0, Size.y * 0.5f, 0});
    auto* renderer = model->AddComponent<MeshRenderer>();
    renderer->SetMesh(Box(Size));
    renderer->SetMaterial(Material::Create("Lit/VertexColor", SuitColour));
    return model;
}
