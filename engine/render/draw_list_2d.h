// DrawList2D: the 2D overlay the UI toolkit and the developer tools fill each frame: textured,
// coloured triangles in screen pixels ((0, 0) bottom-left) with scissor rectangles; UI placed in
// the world may test its vertices' depth against the 3D scene drawn before. Handed to the renderer
// with Renderer::SubmitOverlay, which copies it; the textures it names must live until the frame
// has been drawn. A null texture draws flat colour.
#pragma once

#include "engine/render/depth_comparison.h"
#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct Vertex2D {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
    float depth = 0;  // window depth 0 (near) .. 1 (far); read only by depth-tested commands
};

struct DrawCommand2D {
    const Texture* texture = nullptr;
    // Scissor in screen pixels (x, y, width, height); width < 0 means no clipping.
    glm::vec4 clipRect{0.0f, 0.0f, -1.0f, -1.0f};
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    DepthComparison depthTest = DepthComparison::ALWAYS;
};

class DrawList2D {
public:
    // An axis-aligned rectangle from `min` to `max` with uvs from uvMin to uvMax.
    void AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color, const Texture* texture = nullptr);
    // Four corners in order around the quad (bottom-left, bottom-right, top-right, top-left for a
    // rectangle), for rotated or skewed quads.
    void AddQuad(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d,
                 const Texture* texture = nullptr);
    void AddTriangles(const std::vector<Vertex2D>& vertices, const std::vector<uint32_t>& indices,
                      const Texture* texture = nullptr);

    // Clipping nests: a pushed rectangle is cut to the one around it.
    void PushClipRect(const glm::vec4& rect);
    void PopClipRect();
    // Triangles added from here on meet the scene's depth this way (ALWAYS after Clear).
    void SetDepthTest(DepthComparison comparison) { depthTest = comparison; }
    void Clear();

    bool Empty() const { return indices.empty(); }
    const std::vector<Vertex2D>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<DrawCommand2D>& Commands() const { return commands; }

private:
    DrawCommand2D& CommandFor(const Texture* texture);

    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand2D> commands;
    std::vector<glm::vec4> clipStack;
    DepthComparison depthTest = DepthComparison::ALWAYS;
};
