/*
 * Resolves a shader name to its kind and default render queue through a fixed table.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<std::string_view, ShaderKind>, 7> Shaders{{
    {"Unlit/Color", ShaderKind::UNLIT_COLOR},
    {"Lit/VertexColor", ShaderKind::LIT_VERTEX_COLOR},
    {"Unlit/Transparent", ShaderKind::UNLIT_TRANSPARENT},
    {"UI/Default", ShaderKind::UI_DEFAULT},
    {"UI/Text", ShaderKind::UI_TEXT},
    {"Sprites/Default", ShaderKind::SPRITES_DEFAULT},
    {"UnlitShadows/UnlitShadowReceive", ShaderKind::UNLIT_SHADOW_RECEIVE},
}};

// The opaque kinds get 2000; the rest get 3000, which is above 2500 and so makes IsTransparent
// true.
int DefaultQueue(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::UNLIT_COLOR:
    case ShaderKind::LIT_VERTEX_COLOR:
    case ShaderKind::UNLIT_SHADOW_RECEIVE: return RenderQueue::Geometry;
    default: return RenderQueue::Transparent;
    }
}
}  // namespace

Material::Material(std::string_view name) { SetShader(name); }

std::shared_ptr<Material> Material::Create(std::string_view name, const glm::vec4& c) {
    auto material = std::make_shared<Material>(name);
    material->color = c;
    return material;
}

// Resets the render queue to the kind's default, so a custom SetRenderQueue must come after it. An
// unknown name stays in shaderName while the kind falls back to UNLIT_COLOR and the queue to 2000.
void Material::SetShader(std::string_view name) {
    shaderName = name;
    kind = ShaderKind::UNLIT_COLOR;
    bool found = false;
    for (auto& [known, k] : Shaders)
        if (known == name) {
            kind = k;
            found = true;
        }
    if (!found) Log::Warning("UNKNOWN SHADER " + std::string(name) + ", DRAWN AS Unlit/Color");
    renderQueue = DefaultQueue(kind);
}
