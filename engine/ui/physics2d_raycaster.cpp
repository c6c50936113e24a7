/*
 * Finds the 2D colliders under a screen point. Raycast makes one ray from the camera on its own
 * object, meets it with the plane of each collider that passes the mask, and tests the crossing in
 * the object's local space, so turned or scaled objects need no reshaping. OnEnable and OnDisable
 * keep the shared list that All hands out.
 */
#include "engine/ui/physics2d_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <optional>

namespace {

std::vector<Physics2DRaycaster*>& Registry() {
    static std::vector<Physics2DRaycaster*> raycasters;
    return raycasters;
}

// The shapes are convex, so a point inside lies on the same side of every edge.
bool InsideConvex(const std::vector<glm::vec2>& points, glm::vec2 p) {
    // A side of exactly 0 sets neither flag, so points on an edge count as inside, and the winding
    // does not matter. For the square (0,0) (2,0) (2,2) (0,2), point (3,1) gives 2 on the first
    // edge and -2 on the second, so it is outside.
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
        const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive |= side > 0;
        anyNegative |= side < 0;
    }
    return !(anyPositive && anyNegative);
}

bool InsideShape(const ColliderShape2D& shape, glm::vec2 p) {
    switch (shape.kind) {
    case ColliderShape2D::Kind::CIRCLE: return glm::length(p - shape.center) <= shape.radius;
    // InsideConvex would accept any point for an empty list, hence the minimum of three.
    case ColliderShape2D::Kind::POLYGON: return shape.points.size() >= 3 && InsideConvex(shape.points, p);
    case ColliderShape2D::Kind::CHAIN: return false;
    }
    return false;
}

// Where the ray crosses the collider's plane, in its object's local space; none when the object is
// scaled to nothing or seen edge-on.
std::optional<glm::vec3> CrossingInPlane(const GameObject& object, const Ray& ray) {
    const glm::mat4 m = object.transform.LocalToWorldMatrix();
    const glm::vec3 normal = glm::cross(glm::vec3(m[0]), glm::vec3(m[1]));
    const float area = glm::length(normal);
    const float facing = glm::dot(normal, ray.direction);
    // The second test is relative to both lengths, so it limits the angle alone, whatever the
    // object's scale.
    if (area < 1e-12f || std::abs(facing) <= 1e-6f * area * glm::length(ray.direction)) return std::nullopt;
    const float t = glm::dot(glm::vec3(m[3]) - ray.origin, normal) / facing;
    if (t < 0) return std::nullopt;
    const glm::vec3 local = glm::vec3(glm::inverse(m) * glm::vec4(ray.GetPoint(t), 1));
    // The local z is 0 on the plane, so its slot carries the ray parameter instead.
    return glm::vec3(local.x, local.y, t);
}

}  // namespace

// This is the live list: enabling or disabling a raycaster while walking it invalidates the
// iterators.
const std::vector<Physics2DRaycaster*>& Physics2DRaycaster::All() { return Registry(); }
void Physics2DRaycaster::OnEnable() { Registry().push_back(this); }
void Physics2DRaycaster::OnDisable() { std::erase(Registry(), this); }

std::vector<Physics2DRaycaster::Hit> Physics2DRaycaster::Raycast(glm::vec2 screenPoint) const {
    std::vector<Hit> hits;
    const Camera* camera = GetComponent<Camera>();
    Physics2DWorld* world = Physics2DWorld::Find();
    if (!camera || !world) return hits;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    for (Collider2D* collider : world->Colliders()) {
        GameObject& object = collider->GetGameObject();
        if (!(eventMask & LayerMask::Of(object.Layer()))) continue;
        const auto crossing = CrossingInPlane(object, ray);
        if (!crossing) continue;
        const glm::vec2 p(crossing->x, crossing->y);
        const auto shapes = collider->Shapes();
        // One hit per collider, however many of its shapes overlap at the point.
        if (std::any_of(shapes.begin(), shapes.end(), [&](const ColliderShape2D& s) { return InsideShape(s, p); }))
            hits.push_back({&object, crossing->z});
    }
    // Stable, so colliders at equal distance keep the world's order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return hits;
}
