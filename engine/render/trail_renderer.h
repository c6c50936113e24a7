// TrailRenderer: a strip left behind by a moving object (ski trails). While emitting it drops a
// point wherever the object has moved minVertexDistance; each point lives `time` seconds of game
// time, so a trail that stops emitting keeps what it drew and fades out by itself. Width and
// colour run from the newest point (0) to the oldest (1).
#pragma once

#include "engine/core/component.h"
#include "engine/render/dynamic_geometry.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"

#include <deque>
#include <memory>
#include <vector>

class TrailRenderer : public Component {
public:
    static const std::vector<TrailRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    float time = 5.0f;
    bool emitting = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float minVertexDistance = 0.1f;
    Gradient colorGradient;
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

    void Clear() { points.clear(); }
    int PositionCount() const { return static_cast<int>(points.size()); }
    glm::vec3 GetPosition(int index) const;
    void BuildGeometry(const glm::vec3& viewer, DynamicGeometry& out) const;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    std::deque<Point> points;  // oldest first
};
