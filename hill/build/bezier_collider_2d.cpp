/*
 * Turns a stored segment into a sampled line and hands lines to an edge collider. Both generators
 * take the same path: ConvertBezier checks and shifts the points, then BezierCalculations samples
 * them. The member version can also keep the shifted points. An invalid segment comes out as an
 * empty optional, so callers must test the result before passing it on as collider points.
 */
#include "hill/build/bezier_collider_2d.h"

#include "hill/geometry/bezier_calculations.h"
#include "hill/geometry/bezier_check.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/edge_collider2d.h"

std::optional<std::vector<glm::vec2>> BezierCollider2D::GenerateBezier(const std::vector<Vector2S>& bezier,
                                                                       glm::vec3 offset, bool store_pts) {
    const std::optional<std::vector<Vector2S>> converted = ConvertBezier(bezier, offset);
    if (store_pts) StorePoints(converted);
    if (!converted) return std::nullopt;
    return BezierCalculations::GenerateBezier(*converted);
}

std::optional<std::vector<glm::vec2>> BezierCollider2D::GenerateBezierStatic(const std::vector<Vector2S>& bezier,
                                                                             glm::vec3 offset) {
    const std::optional<std::vector<Vector2S>> converted = ConvertBezier(bezier, offset);
    if (!converted) return std::nullopt;
    return BezierCalculations::GenerateBezier(*converted);
}

std::optional<std::vector<Vector2S>> BezierCollider2D::ConvertBezier(const std::vector<Vector2S>& bezier,
                                                                     glm::vec3 offset) {
    if (!BezierCheck::IsValid(bezier)) return std::nullopt;
    std::vector<Vector2S> moved;
    moved.reserve(4);
    // For example, point (1, 2) with offset (10, -5, 3) becomes (11, -3).
    for (const Vector2S& p : bezier) moved.emplace_back(p.x + offset.x, p.y + offset.y);
    return moved;
}

void BezierCollider2D::StorePoints(const std::optional<std::vector<Vector2S>>& bezier) {
    // An unset segment stores nothing: the four points and isValid keep their earlier values.
    if (!bezier) return;
    // The list alternates point and handle, so index 2 is the segment's far end and not a second
    // handle.
    firstPoint = (*bezier)[0];
    handlerFirstPoint = (*bezier)[1];
    secondPoint = (*bezier)[2];
    handlerSecondPoint = (*bezier)[3];
    isValid = BezierCheck::IsValid(*bezier);
}

void BezierCollider2D::SetEdgeColliderPoints(const std::vector<glm::vec2>& points) {
    GetEdgeColliderPass().SetPoints(points);
}

EdgeCollider2D& BezierCollider2D::GetEdgeColliderPass() {
    // An existing collider is reused, so repeated builds do not pile up colliders on the object.
    if (auto* edge = GetComponent<EdgeCollider2D>()) return *edge;
    return *GetGameObject().AddComponent<EdgeCollider2D>();
}
