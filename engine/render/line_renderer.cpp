/*
 * Keeps a list of the enabled line renderers and turns a renderer's points into ribbon geometry,
 * with a width and colour per point.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace {
std::vector<LineRenderer*>& Registry() {
    static std::vector<LineRenderer*> lines;
    return lines;
}
}  // namespace

const std::vector<LineRenderer*>& LineRenderer::All() { return Registry(); }
void LineRenderer::OnEnable() { Registry().push_back(this); }
void LineRenderer::OnDisable() { std::erase(Registry(), this); }

void LineRenderer::SetPosition(int index, const glm::vec3& point) {
    if (index >= 0 && index < PositionCount()) positions[index] = point;
}

void LineRenderer::BuildGeometry(const glm::vec3& viewer, DynamicGeometry& out) const {
    size_t n = positions.size();
    // A ribbon needs two points; this also keeps n - 1 below from being zero.
    if (n < 2) return;
    std::vector<glm::vec3> points = positions;
    if (!useWorldSpace)
        for (auto& p : points) p = GetTransform().TransformPoint(p);
    std::vector<float> widths(n);
    std::vector<glm::vec4> colors(n);
    for (size_t i = 0; i < n; ++i) {
        // Spread by index, not by distance: of 5 points the second gets t = 0.25 however far apart
        // they lie.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        widths[i] = startWidth + (endWidth - startWidth) * t;
        colors[i] = colorGradient.Evaluate(t);
    }
    AppendRibbon(out, points, widths, colors, viewer);
}
