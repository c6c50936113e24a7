// Area hill/build: turning one hill into scene objects: colliders, models, decorations, markers.
// BezierCollider2D: the component on each profile object ("Tor" in-run, "Stok" landing slope,
// "Snieg" addition). It moves a stored segment into the hill's frame, remembers the four points
// when asked (the "Meta" marker reads the slope's end point), samples the segment densely and
// gives the line to the object's edge collider.
#pragma once

#include "engine/core/component.h"
#include "hill/records/vector2_s.h"
#include "hill/records/vector3_s.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

class EdgeCollider2D;

class BezierCollider2D : public Component {
public:
    // No line when the segment is invalid or unset.
    std::optional<std::vector<glm::vec2>> GenerateBezier(const std::vector<Vector2S>& bezier, glm::vec3 offset,
                                                         bool store_pts = false);
    static std::optional<std::vector<glm::vec2>> GenerateBezierStatic(const std::vector<Vector2S>& bezier,
                                                                      glm::vec3 offset);
    // A moved copy (offset.z ignored); no segment when it is not valid.
    static std::optional<std::vector<Vector2S>> ConvertBezier(const std::vector<Vector2S>& bezier, glm::vec3 offset);
    void StorePoints(const std::optional<std::vector<Vector2S>>& bezier);
    void SetEdgeColliderPoints(const std::vector<glm::vec2>& points);
    // The edge collider of this object, added when it has none.
    EdgeCollider2D& GetEdgeColliderPass();

    Vector2S firstPoint;
    Vector2S handlerFirstPoint;
    Vector2S secondPoint;
    Vector2S handlerSecondPoint;
    bool isValid = false;
};
