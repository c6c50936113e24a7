// ParallaxSprite: one layer picture of the background as the renderer draws it: the texture, its
// size in scene units (every picture 29.19 units wide, the width at which a layer's band tile is
// drawn at the 0.37 scale its motion is tuned for; centred on the object) and a quad of that size.
// Each layer object and tile shows it through a MeshRenderer with the layer's material.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

class GameObject;
class MeshRenderer;

struct ParallaxSprite {
    static constexpr float Width = 10.8f / 0.37f;

    std::shared_ptr<Texture> texture;
    glm::vec2 size{0.0f};
    std::shared_ptr<Mesh> quad;

    // None when the resource is missing.
    static std::optional<ParallaxSprite> Load(const std::string& resourcePath);
    // The object's renderer (added when missing), drawing the sprite with `material`.
    MeshRenderer* Show(GameObject& object, std::shared_ptr<Material> material, int sortingOrder) const;
};
