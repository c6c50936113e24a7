#include "hill/build/indicator_label.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "hill/mesh/mesh_upload.h"
#include "hill/mesh/solid_shapes.h"

#include <array>
#include <cstdint>

namespace {

// Bold digits that fill most of the post's top: a stroke a sixth of the digit's height stays at
// least a block wide when the camera pixelates the picture (a pixel scale of 0.4 in landscape at
// the first start), where thin strokes broke up into noise.
constexpr float Height = 0.36f;
constexpr float Width = 0.2f;
constexpr float Stroke = 0.06f;
constexpr float Depth = 0.02f;
constexpr float DigitAdvance = 0.27f;
constexpr float PointAdvance = 0.1f;

// Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left),
// g (middle) as bits 0..6.
constexpr std::array<std::uint8_t, 10> DigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

struct Rect {
    glm::vec2 min, max;
};

constexpr std::array<Rect, 7> Segments = {{
    {{0, Height - Stroke}, {Width, Height}},
    {{Width - Stroke, Height / 2}, {Width, Height}},
    {{Width - Stroke, 0}, {Width, Height / 2}},
    {{0, 0}, {Width, Stroke}},
    {{0, 0}, {Stroke, Height / 2}},
    {{0, Height / 2}, {Stroke, Height}},
    {{0, Height / 2 - Stroke / 2}, {Width, Height / 2 + Stroke / 2}},
}};

float Advance(char c) { return c == '.' ? PointAdvance : DigitAdvance; }

}  // namespace

MeshData IndicatorLabel::Digits(const std::string& text, glm::vec4 color) {
    float width = 0;
    for (char c : text) width += Advance(c);
    if (!text.empty() && text.back() != '.') width -= DigitAdvance - Width;
    MeshData mesh;
    float x = -width / 2;
    const glm::vec2 origin(0, -Height / 2);
    for (char c : text) {
        const glm::vec2 at = origin + glm::vec2(x, 0);
        if (c == '.') {
            mesh.Append(SolidShapes::Box(at, at + glm::vec2(Stroke * 1.3f), Depth, color));
        } else {
            const std::uint8_t segments = c >= '0' && c <= '9' ? DigitSegments[c - '0'] : 0;
            for (int s = 0; s < 7; ++s) {
                if (segments & (1 << s))
                    mesh.Append(SolidShapes::Box(at + Segments[s].min, at + Segments[s].max, Depth, color));
            }
        }
        x += Advance(c);
    }
    return mesh;
}

void IndicatorLabel::SetText(const std::string& value, glm::vec4 textColor) {
    SetText(value, textColor, Digits(value, textColor));
}

void IndicatorLabel::SetText(const std::string& value, glm::vec4 textColor, const MeshData& mesh) {
    text = value;
    color = textColor;
    auto* renderer = GetGameObject().GetComponent<MeshRenderer>();
    if (!renderer) renderer = GetGameObject().AddComponent<MeshRenderer>();
    renderer->SetMesh(UploadMesh(mesh));
    renderer->SetMaterial(MaterialFor(mesh));
}
