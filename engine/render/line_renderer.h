// LineRenderer: a camera-facing strip through a list of points (world space, or the object's own
// space when useWorldSpace is off), its width going from startWidth to endWidth and its colour
// following a gradient along its length. Used for hill markers and guide lines.
#pragma once

#include "engine/core/component.h"
#include "engine/render/dynamic_geometry.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"

#include <algorithm>
#include <memory>
#include <vector>

class LineRenderer : public Component {
public:
    static const std::vector<LineRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    void SetPosition(int index, const glm::vec3& point);
    const std::vector<glm::vec3>& Positions() const { return positions; }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Gradient colorGradient;
    // Drawn with a white "Unlit/Transparent" material when none is set.
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

    void SetColors(const glm::vec4& start, const glm::vec4& end) { colorGradient = Gradient(start, end); }
    void BuildGeometry(const glm::vec3& viewer, DynamicGeometry& out) const;

private:
    std::vector<glm::vec3> positions;
};
