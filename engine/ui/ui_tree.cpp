/*
 * Walks a canvas's tree depth first, a node's graphics before its children, and maps screen points
 * and world rays into a node's local plane. The walk passes its state down by value, so what a
 * group or mask changes reaches the descendants but not the siblings.
 */
#include "engine/ui/ui_tree.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace {

// Depth does not count: a z scale of 0 leaves the node visible.
bool Collapsed(const Transform& t) {
    const glm::vec3 s = t.LocalScale();
    return s.x == 0.0f || s.y == 0.0f;
}

// The box is aligned to the axes, so it outgrows a turned rectangle: a 100 by 100 square at 45
// degrees gives about 141 by 141.
UiClip ScreenBounds(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    UiClip clip{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& c : corners) {
        clip.min = glm::min(clip.min, glm::vec2(c));
        clip.max = glm::max(clip.max, glm::vec2(c));
    }
    return clip;
}

// A nested canvas draws with its root canvas, in hierarchy order.
void Walk(GameObject& node, UiVisit state, const std::function<void(const UiVisit&)>& visit) {
    if (!node.ActiveSelf() || Collapsed(node.transform)) return;
    for (auto* group : node.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Nested groups multiply, 0.5 inside 0.5 giving 0.25, and once one stops blocking raycasts
        // no group below can restore it.
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    // Visited before the node's own mask is applied, so a mask clips its descendants and not the
    // graphics beside it.
    for (auto* graphic : node.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) continue;
        UiVisit v = state;
        v.graphic = graphic;
        visit(v);
    }
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled())
        if (auto* rect = node.GetComponent<RectTransform>()) {
            UiClip bounds = ScreenBounds(*rect);
            if (state.clip) {
                // Masks that do not overlap leave min above max, for example 150 and 100, and
                // Contains then rejects all points.
                bounds.min = glm::max(bounds.min, state.clip->min);
                bounds.max = glm::min(bounds.max, state.clip->max);
            }
            state.clip = bounds;
        }
    for (Transform* child : node.transform.Children()) Walk(child->Owner(), state, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(const UiVisit&)>& visit) {
    GameObject& root = canvas.GetGameObject();
    // Walk looks only at each node's own active flag, so the ancestors are checked here.
    if (!root.ActiveInHierarchy()) return;
    // Scale 0 anywhere above the canvas hides it as well.
    for (const Transform* t = root.transform.Parent(); t; t = t->Parent())
        if (Collapsed(*t)) return;
    Walk(root, UiVisit{}, visit);
}

std::optional<glm::vec2> ScreenToLocal(const GameObject& node, glm::vec2 screenPoint) {
    const glm::mat4 m = node.transform.LocalToWorldMatrix();
    const glm::vec3 origin{m[3]};
    const glm::vec3 axisX{m[0]};
    const glm::vec3 axisY{m[1]};
    // Solve origin + u*axisX + v*axisY = (screenPoint, z) in x and y; z is free (the ray runs along z).
    const float det = axisX.x * axisY.y - axisX.y * axisY.x;
    // Measured against the axis lengths, so that a node scaled very small is not mistaken for one
    // turned edge-on.
    const float scale = glm::length(axisX) * glm::length(axisY);
    // A node whose plane contains the ray (turned edge-on) or that has no area takes no hits.
    if (scale == 0.0f || std::abs(det) <= 1e-4f * scale) return std::nullopt;
    const glm::vec2 d = screenPoint - glm::vec2(origin);
    // With the origin at (10, 10), axes (2, 0) and (0, 2) and the point (30, 50), d is (20, 40),
    // det is 4, and the result is (10, 20).
    const float u = (d.x * axisY.y - d.y * axisY.x) / det;
    const float v = (axisX.x * d.y - axisX.y * d.x) / det;
    return glm::vec2(u, v);
}

std::optional<glm::vec2> RayToLocal(const GameObject& node, glm::vec3 origin, glm::vec3 direction) {
    const glm::mat4 m = node.transform.LocalToWorldMatrix();
    const glm::vec3 axisX{m[0]};
    const glm::vec3 axisY{m[1]};
    const glm::vec3 normal = glm::cross(axisX, axisY);
    const float area = glm::length(normal);
    const float facing = glm::dot(normal, direction);
    if (area == 0.0f || std::abs(facing) <= 1e-4f * area * glm::length(direction)) return std::nullopt;
    // Counted in lengths of direction, which need not be normalised; a negative value lies behind
    // the ray's origin.
    const float t = glm::dot(glm::vec3(m[3]) - origin, normal) / facing;
    if (t < 0) return std::nullopt;
    const glm::vec3 local = glm::vec3(glm::inverse(m) * glm::vec4(origin + direction * t, 1));
    return glm::vec2(local);
}
