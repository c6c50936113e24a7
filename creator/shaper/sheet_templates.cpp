/*
 * Defines two translucent markers and registers them as templates. Each register function uploads
 * its mesh once and captures the shared pointer in a factory, so instances share geometry while
 * DrawTranslucent gives them separate materials. Ensure has to run before either path is
 * instantiated, and CubeLayer can be asked for on its own.
 */
#include "creator/shaper/sheet_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/templates.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "hill/mesh/mesh_upload.h"
#include "hill/mesh/solid_shapes.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>

namespace {

// Coarse is enough for one translucent marker in the flat-shaded look.
constexpr int SphereRings = 8;
constexpr int SphereSegments = 12;

// Each object gets a material of its own, so that its colour can change alone.
void DrawTranslucent(GameObject& object, std::shared_ptr<Mesh> mesh) {
    auto material = Material::Create("Unlit/Transparent", glm::vec4(1.0f));
    material->SetRenderQueue(RenderQueue::Transparent);
    auto* renderer = object.AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetMaterial(std::move(material));
    renderer->shadowCastingMode = ShadowCastingMode::OFF;
    renderer->receiveShadows = false;
}

// A unit sphere (diameter 1), so the brush's scale is its diameter.
MeshData UnitSphere() {
    MeshData mesh;
    mesh.transparent = true;
    // Both loops run to the count inclusive, giving 9 rows of 13 vertices. The last vertex of a
    // row repeats the position of the first, which closes the seam without wrapping indices.
    for (int ring = 0; ring <= SphereRings; ++ring) {
        const float theta = glm::pi<float>() * static_cast<float>(ring) / SphereRings;
        for (int segment = 0; segment <= SphereSegments; ++segment) {
            const float phi = glm::two_pi<float>() * static_cast<float>(segment) / SphereSegments;
            mesh.vertices.push_back(
                0.5f * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)));
        }
    }
    const int row = SphereSegments + 1;
    for (int ring = 0; ring < SphereRings; ++ring) {
        for (int segment = 0; segment < SphereSegments; ++segment) {
            // Vertex a is the quad's corner on this ring and a + row the one on the next. Ring 1,
            // segment 2 gives a = 15 and the triangles 15, 16, 28 and 16, 29, 28.
            const int a = ring * row + segment;
            mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, a + row, a + 1, a + row + 1, a + row});
        }
    }
    mesh.SetColor(glm::vec4(1.0f));
    mesh.RecalculateNormals();
    return mesh;
}

void RegisterCube() {
    // One mesh for every cube of every sheet.
    MeshData box = SolidShapes::Box({-0.5f, -0.5f}, {0.5f, 0.5f}, 1.0f, glm::vec4(1.0f));
    box.transparent = true;
    std::shared_ptr<Mesh> mesh = UploadMesh(box);
    Templates::Register(SheetTemplates::CubePath, [mesh](GameObject* parent) {
        GameObject* cube = GameObject::Create("Arrange_cube_point", parent);
        cube->SetTag(SheetTemplates::CubeTag);
        DrawTranslucent(*cube, mesh);
        // The collider is what a physics cast can hit; the brush sphere gets none. The factory
        // does not assign CubeLayer, so that is left to its user.
        cube->AddComponent<BoxCollider>();
        return cube;
    });
}

void RegisterSphere() {
    std::shared_ptr<Mesh> mesh = UploadMesh(UnitSphere());
    Templates::Register(SheetTemplates::SpherePath, [mesh](GameObject* parent) {
        GameObject* sphere = GameObject::Create("Arrange_sphere", parent);
        // The renderer sits on a child of a bare root, so code that recolours the sphere must look
        // below the returned object.
        DrawTranslucent(*GameObject::Create("Sphere", sphere), mesh);
        return sphere;
    });
}

}  // namespace

void SheetTemplates::Ensure() {
    // The checks make repeated calls harmless: a registered template is neither uploaded nor
    // registered again.
    if (!Templates::Has(CubePath)) RegisterCube();
    if (!Templates::Has(SpherePath)) RegisterSphere();
}

int SheetTemplates::CubeLayer() {
    const int layer = LayerMask::NameOrAdd(CubeLayerName);
    // A negative result is no usable layer index, so the cubes fall back to layer 0 and share it
    // with whatever else lies there.
    return layer >= 0 ? layer : 0;
}
