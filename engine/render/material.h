// Material: how a surface is drawn: a shader chosen by name, a colour, a main texture with offset
// and scale, and the render queue that decides opacity and order. Shaders:
//   "Unlit/Color"        colour x texture, no light; fogged
//   "Lit/VertexColor"    vertex colour x colour x texture, lit by the directional light and the
//                        ambient colour, shadowed, fogged
//   "Unlit/Transparent"  vertex colour x colour x texture, alpha blended; fogged
//   "UI/Default"         vertex colour x colour x texture, alpha blended, no fog
//   "UI/Text"            vertex colour x colour, with the texture's alpha (glyph atlases)
//   "Sprites/Default"    vertex colour x colour x texture, alpha blended, no fog (backgrounds)
//   "UnlitShadows/UnlitShadowReceive"
//                        colour x texture, no light, but darkened to the ambient colour where
//                        the main light's shadow falls (guide lines that lie on the hill)
// An unknown name is logged and drawn as "Unlit/Color".
#pragma once

#include "engine/render/depth_comparison.h"
#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class ShaderKind {
    UNLIT_COLOR,
    LIT_VERTEX_COLOR,
    UNLIT_TRANSPARENT,
    UI_DEFAULT,
    UI_TEXT,
    SPRITES_DEFAULT,
    UNLIT_SHADOW_RECEIVE
};

namespace RenderQueue {
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
// From here on a material is drawn blended, after the opaque ones, farthest first.
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material {
public:
    explicit Material(std::string_view shaderName = "Unlit/Color");
    static std::shared_ptr<Material> Create(std::string_view shaderName, const glm::vec4& color = glm::vec4(1.0f));

    const std::string& ShaderName() const { return shaderName; }
    ShaderKind Kind() const { return kind; }
    void SetShader(std::string_view name);

    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> mainTexture;
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    // The UI shaders' z-test: how a UI graphic drawn with this material meets the 3D scene's
    // depth. Unset, its canvas decides: a screen canvas draws over everything, a world canvas is
    // hidden behind what stands in front of it.
    std::optional<DepthComparison> uiDepthTest;

    int RenderQueueValue() const { return renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }
    bool IsTransparent() const { return renderQueue > 2500; }

private:
    std::string shaderName;
    ShaderKind kind = ShaderKind::UNLIT_COLOR;
    int renderQueue = RenderQueue::Geometry;
};
