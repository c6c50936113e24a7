/*
 * Gathers 2D triangles into one vertex and one index array, divided into commands that each cover
 * a run of indices with the same texture, clip rectangle and depth test. An add first gets its
 * command from CommandFor, then appends geometry and raises that command's index count, so
 * neighbouring adds with equal state become one draw. Clip and depth state are read at the moment
 * of adding; later changes leave earlier triangles alone.
 */
#include "engine/render/draw_list_2d.h"

#include "engine/core/assert.h"

#include <algorithm>

namespace {
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    // Rectangles that do not meet give size 0; a negative width would mean no clipping at all.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

DrawCommand2D& DrawList2D::CommandFor(const Texture* texture) {
    glm::vec4 clip = clipStack.empty() ? glm::vec4(0.0f, 0.0f, -1.0f, -1.0f) : clipStack.back();
    // Only the last command is compared, which keeps the drawing order: textures A, B, A give
    // three commands.
    if (commands.empty() || commands.back().texture != texture || commands.back().clipRect != clip ||
        commands.back().depthTest != depthTest)
        commands.push_back({texture, clip, static_cast<uint32_t>(indices.size()), 0, depthTest});
    return commands.back();
}

void DrawList2D::AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                         const glm::vec4& color, const Texture* texture) {
    AddQuad({{min.x, min.y}, {uvMin.x, uvMin.y}, color}, {{max.x, min.y}, {uvMax.x, uvMin.y}, color},
            {{max.x, max.y}, {uvMax.x, uvMax.y}, color}, {{min.x, max.y}, {uvMin.x, uvMax.y}, color}, texture);
}

void DrawList2D::AddQuad(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, const Vertex2D& d,
                         const Texture* texture) {
    // Comes before the inserts, because a new command takes the current index count as its start.
    DrawCommand2D& command = CommandFor(texture);
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    command.indexCount += 6;
}

void DrawList2D::AddTriangles(const std::vector<Vertex2D>& v, const std::vector<uint32_t>& idx,
                              const Texture* texture) {
    DrawCommand2D& command = CommandFor(texture);
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v.begin(), v.end());
    uint32_t added = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // A triangle naming a vertex past `v` is dropped whole and not counted.
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
        indices.insert(indices.end(), {base + idx[i], base + idx[i + 1], base + idx[i + 2]});
        added += 3;
    }
    command.indexCount += added;
}

void DrawList2D::PushClipRect(const glm::vec4& rect) {
    clipStack.push_back(clipStack.empty() ? rect : Intersect(clipStack.back(), rect));
}

void DrawList2D::PopClipRect() {
    // One pop too many means some push was paired with another pop, which then cut the wrong clip.
    SKIJUMP_ASSERT(!clipStack.empty());
    if (!clipStack.empty()) clipStack.pop_back();
}

void DrawList2D::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clipStack.clear();
    depthTest = DepthComparison::ALWAYS;
}
