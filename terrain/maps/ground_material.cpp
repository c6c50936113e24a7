#include "terrain/maps/ground_material.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

std::shared_ptr<Material> GroundMaterial(glm::vec4 colour) {
    // The lit shader multiplies the material's tint by its texture: the colour goes into the
    // texture alone, so it is drawn once and not squared (a summer green would read near black).
    auto material = Material::Create("Lit/VertexColor");
    material->mainTexture = Texture::Solid(colour);
    return material;
}
