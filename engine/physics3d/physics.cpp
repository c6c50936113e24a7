/*
 * Passes each query on to the engine's 3D physics world, which the first query adds if it is not
 * there yet.
 */
#include "engine/physics3d/physics.h"

#include "engine/physics3d/physics3d_world.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    auto hits = Physics3DWorld::Get().Raycast(ray, maxDistance, layerMask, false);
    // With `all` false the world returns one hit at most, already the nearest.
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    return Physics3DWorld::Get().Raycast(ray, maxDistance, layerMask, true);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t layerMask) {
    return Physics3DWorld::Get().SphereCastAll(ray, radius, maxDistance, layerMask);
}
