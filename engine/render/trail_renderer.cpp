/*
 * Records where a moving object has been and turns those points into a ribbon facing a viewer.
 * LateUpdate drops expired points and adds new ones, while BuildGeometry only reads them and works
 * out width and colour from age at the time of the call. Enabled trails are listed in a shared
 * registry, which holds plain pointers, so OnDisable has to take a trail out again.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

#include <algorithm>

namespace {
std::vector<TrailRenderer*>& Registry() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}
}  // namespace

const std::vector<TrailRenderer*>& TrailRenderer::All() { return Registry(); }
void TrailRenderer::OnEnable() { Registry().push_back(this); }
void TrailRenderer::OnDisable() { std::erase(Registry(), this); }

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return glm::vec3(0.0f);
    return points[index].position;
}

void TrailRenderer::LateUpdate() {
    double now = Time::GameTime();
    while (!points.empty() && now - points.front().born > time) points.pop_front();
    if (!emitting) return;
    glm::vec3 here = GetTransform().Position();
    // Runs after expiry, so an object standing still longer than the lifetime loses its last point
    // and starts again with a fresh one.
    if (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance)
        points.push_back({here, now});
}

void TrailRenderer::BuildGeometry(const glm::vec3& viewer, DynamicGeometry& out) const {
    std::vector<glm::vec3> path;
    std::vector<double> born;
    for (auto& p : points) {
        path.push_back(p.position);
        born.push_back(p.born);
    }
    // While emitting, the strip reaches up to the object itself.
    double now = Time::GameTime();
    if (emitting && IsActiveAndEnabled() && !path.empty()) {
        // Added to the local path only: the stored points keep their spacing, and the strip has no
        // gap of up to minVertexDistance behind the object.
        path.push_back(GetTransform().Position());
        born.push_back(now);
    }
    size_t n = path.size();
    if (n < 2) return;
    std::vector<float> widths(n);
    std::vector<glm::vec4> colors(n);
    for (size_t i = 0; i < n; ++i) {
        // With a time of 5, a point born 2 seconds ago has age 0.4, so widths from 0.2 to 0.1 give
        // 0.16. A time of zero or less would break the division, so age stays 0.
        float age = time > 0 ? std::clamp(static_cast<float>((now - born[i]) / time), 0.0f, 1.0f) : 0.0f;
        widths[i] = startWidth + (endWidth - startWidth) * age;
        colors[i] = colorGradient.Evaluate(age);
    }
    AppendRibbon(out, path, widths, colors, viewer);
}
