// Physics: 3D ray casts against the enabled 3D colliders (MeshCollider, BoxCollider), filtered by
// layer mask. Used for picking and for finding the terrain under a point.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/math/ray.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class Collider;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, facing the ray (both faces of a triangle are hit)
    float distance = 0.0f;
    Collider* collider = nullptr;
    uint32_t triangleIndex = 0;  // the triangle's number in its mesh
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr uint32_t DefaultRaycastLayers = ~LayerMask::Of(IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within `maxDistance` along the ray (its direction need not be unit length;
    // a zero direction hits nothing).
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             uint32_t layerMask = DefaultRaycastLayers);
    // Every hit, nearest first, one per collider (its nearest).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers);
    // Every collider a sphere of `radius` touches when swept along the ray over `maxDistance`
    // (which must be finite), one hit each, nearest first. Colliders the sphere touches where it
    // starts come with distance 0 and the touched point; for the others the point is the one
    // nearest the sphere's path and the distance how far along the path that approach lies.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                 uint32_t layerMask = DefaultRaycastLayers);
};
