#include "engine/physics3d/physics3d_world.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"

#include <algorithm>
#include <cmath>

Physics3DWorld::~Physics3DWorld() = default;

Physics3DWorld& Physics3DWorld::Get() {
    Engine& engine = Engine::Current();
    if (auto* existing = engine.GetModule<Physics3DWorld>()) return *existing;
    return *engine.AddModule<Physics3DWorld>();
}

Physics3DWorld* Physics3DWorld::Find() { return Engine::Exists() ? Engine::Current().GetModule<Physics3DWorld>() : nullptr; }

void Physics3DWorld::Add(Collider& collider) {
    if (std::find(colliders.begin(), colliders.end(), &collider) == colliders.end()) colliders.push_back(&collider);
}

void Physics3DWorld::Remove(Collider& collider) { std::erase(colliders, &collider); }

std::vector<RaycastHit> Physics3DWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool all) const {
    std::vector<RaycastHit> hits;
    float length = glm::length(ray.direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f)) return hits;
    glm::vec3 direction = ray.direction / length;
    float limit = maxDistance;
    std::vector<TriangleHit> found;
    for (Collider* collider : colliders) {
        if (collider->Bvh().Empty() || !LayerMask::Contains(layerMask, collider->GetGameObject().Layer())) continue;
        // Into the collider's local space: the local direction keeps its length ratio, so the
        // BVH's ray parameter is the world distance.
        Transform& t = collider->GetTransform();
        glm::mat4 toWorld = t.LocalToWorldMatrix();
        glm::mat4 toLocal = glm::inverse(toWorld);
        glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
        glm::vec3 localDirection = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
        glm::mat3 normalMatrix = glm::transpose(glm::mat3(toLocal));
        found.clear();
        if (all) {
            collider->Bvh().RaycastAll(origin, localDirection, limit, found);
            auto nearest = std::min_element(found.begin(), found.end(),
                                            [](const TriangleHit& a, const TriangleHit& b) { return a.distance < b.distance; });
            if (nearest == found.end()) continue;
            TriangleHit keep = *nearest;
            found = {keep};
        } else if (auto hit = collider->Bvh().Raycast(origin, localDirection, limit)) {
            found.push_back(*hit);
            limit = hit->distance;
        }
        for (const TriangleHit& h : found) {
            RaycastHit hit;
            hit.distance = h.distance;
            hit.point = ray.origin + direction * h.distance;
            hit.normal = glm::normalize(normalMatrix * h.normal);
            hit.collider = collider;
            hit.triangleIndex = h.triangleIndex;
            hits.push_back(hit);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}
