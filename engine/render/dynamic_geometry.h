// DynamicGeometry: triangles rebuilt every frame for each camera (lines, trails, particles),
// and the camera-facing ribbon that lines and trails are drawn as.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct DynamicGeometry {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    void Clear();
    bool Empty() const { return indices.empty(); }
    // A quad facing the viewer: centre, the half-size axes along screen right and up.
    void AddQuad(const glm::vec3& center, const glm::vec3& halfRight, const glm::vec3& halfUp, const glm::vec4& color);
};

// A strip through `points` whose width and colour follow the arrays (one entry per point), turned
// about each segment to face `viewer`. u runs 0..1 along the strip, v across it.
void AppendRibbon(DynamicGeometry& out, const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                  const std::vector<glm::vec4>& colors, const glm::vec3& viewer);
