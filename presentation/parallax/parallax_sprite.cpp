/*
 * Turns a layer's PNG into a clamped texture and a flat quad, then puts that quad on scene
 * objects. One loaded sprite can be shown on many objects, which then share its mesh.
 */
#include "presentation/parallax/parallax_sprite.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

std::optional<ParallaxSprite> ParallaxSprite::Load(const std::string& resourcePath) {
    std::shared_ptr<Texture> texture = Texture::FromPng(resourcePath);
    if (!texture) return std::nullopt;
    texture->SetWrap(TextureWrapMode::CLAMP);
    ParallaxSprite sprite;
    sprite.texture = texture;
    // The height keeps the picture's proportions: 2048 by 1024 pixels give about 29.19 by 14.59
    // units. The casts prevent a whole-number division.
    sprite.size =
        glm::vec2(Width, Width * static_cast<float>(texture->Height()) / static_cast<float>(texture->Width()));
    const glm::vec2 half = sprite.size * 0.5f;
    sprite.quad = Mesh::Create();
    sprite.quad->SetVertices({{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}});
    sprite.quad->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles run clockwise with x to the right and y up; reversing one would turn its face
    // away.
    sprite.quad->SetTriangles({0, 2, 1, 0, 3, 2});
    return sprite;
}

MeshRenderer* ParallaxSprite::Show(GameObject& object, std::shared_ptr<Material> material, int sortingOrder) const {
    auto* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer) renderer = object.AddComponent<MeshRenderer>();
    renderer->SetMesh(quad);
    renderer->SetMaterial(std::move(material));
    renderer->shadowCastingMode = ShadowCastingMode::OFF;
    renderer->receiveShadows = false;
    renderer->sortingOrder = sortingOrder;
    return renderer;
}
