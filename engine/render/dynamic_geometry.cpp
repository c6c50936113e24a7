/*
 * Appends camera-facing quads and ribbons to parallel arrays, where entry i of positions, colours
 * and uvs describes one vertex. Indices are offset by the vertices already there, so several
 * shapes can share one geometry.
 */
#include "engine/render/dynamic_geometry.h"

#include "engine/core/assert.h"

// Clearing leaves the arrays their capacity, so refilling them seldom allocates.
void DynamicGeometry::Clear() {
    positions.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
}

void DynamicGeometry::AddQuad(const glm::vec3& c, const glm::vec3& right, const glm::vec3& up, const glm::vec4& color) {
    auto base = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), {c - right - up, c + right - up, c + right + up, c - right + up});
    colors.insert(colors.end(), 4, color);
    uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AppendRibbon(DynamicGeometry& out, const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                  const std::vector<glm::vec4>& colors, const glm::vec3& viewer) {
    size_t n = points.size();
    SKIJUMP_ASSERT(widths.size() == n && colors.size() == n);
    if (n < 2 || widths.size() < n || colors.size() < n) return;
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    // Points that all coincide have length 0; dividing by 1 then leaves u at 0 instead of NaN.
    float total = along.back() > 0 ? along.back() : 1.0f;
    auto base = static_cast<uint32_t>(out.positions.size());
    glm::vec3 lastSide(0.0f, 1.0f, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        // Spans both neighbours, or the only one at an end, so the strip turns gradually at a
        // bend.
        glm::vec3 tangent = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        glm::vec3 side = glm::cross(tangent, viewer - points[i]);
        float length = glm::length(side);
        // A segment pointing at the viewer has no facing side: keep the previous one.
        side = length > 1e-9f ? side / length : lastSide;
        lastSide = side;
        glm::vec3 half = side * (widths[i] * 0.5f);
        out.positions.push_back(points[i] - half);
        out.positions.push_back(points[i] + half);
        out.colors.push_back(colors[i]);
        out.colors.push_back(colors[i]);
        float u = along[i] / total;
        out.uvs.push_back({u, 0.0f});
        out.uvs.push_back({u, 1.0f});
    }
    for (uint32_t i = 0; i + 1 < n; ++i) {
        // Point i owns vertices 2i and 2i + 1; the first segment on an empty geometry gives
        // triangles 0 1 3 and 0 3 2.
        uint32_t a = base + i * 2;
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}
