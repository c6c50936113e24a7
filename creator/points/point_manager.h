// PointManager: one draggable profile point of the creator's HILL screen (made from the "Point"
// template: a sprite, a 2D box collider, a label and, for a curve's end, a line to its handle). The
// event system hands it the press and the release on its collider; while pressed it follows the
// pointer on the plane z = 0 within its drag rule, and on release the creator's refresh cycle
// writes the hill from the points and rebuilds it.
#pragma once

#include "creator/points/point_table.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

#include <glm/glm.hpp>

#include <optional>

class Camera;
class LineRenderer;
class HillCreatorPoints;

class PointManager : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    using PointType = ::PointType;
    using ConstraintLine = ::ConstraintLine;

    // The plane the points move in: z = 0, normal (0, 0, -1), distance 0.
    struct Plane {
        glm::vec3 normal{0, 0, -1};
        float distance = 0;
    };

    void Start() override;
    void Update() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    void SetPointType(PointType type, glm::vec4 color, bool hidden);
    void SetHidden(bool hidden) { is_hidden = hidden; }
    // Sprite, collider and label; the line is switched on, or follows `val` with `withLineToo`.
    void SetVisibility(bool val, bool withLineToo = false);
    // Depth by type, so overlapping points are drawn in a fixed order.
    void SetValidPosition();
    void SetValidColor();
    void SetScale(float value, bool hide);
    void SetSpriteColor(glm::vec4 color);
    // The drawing order among the points: 0 at rest, 5 while pressed.
    void SetSpriteOrder(int order);
    int SpriteOrder() const;
    // The line to the handle; none for a point without one.
    LineRenderer* Line() const;

    // A point's size for a camera distance: straight through (0, 0.1) and (500, 10).
    static float lfc_scale(float distance);

    bool clicked = false;
    PointType thisPoint = PointType::IR1;
    glm::vec4 my_color{1};
    bool is_hidden = false;
    Ref<HillCreatorPoints> HCM;
    Ref<Camera> cam;
    glm::vec3 offsetHold{0};
    Plane plane;
    bool haveToRefreshSimulation = false;

private:
    // Where the pointer's ray meets the plane, in the creator object's space.
    std::optional<glm::vec3> PlaneHit(glm::vec2 screen) const;
    std::optional<glm::vec2> PointerPosition() const;
    void FindCompanions();
    void Drag();

    int pointerId = -1;
};
