// Physics2D: the game's entry point to the 2D physics world: gravity, ray casts by layer mask and
// the layer collision matrix. The world itself (Physics2DWorld) starts with the first body or
// collider, or the first call here.
#pragma once

#include "engine/core/layer_mask.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

class Collider2D;
class Rigidbody2D;

// What a ray cast reports: the nearest hit, the nearest hit on a collider that is not a trigger,
// or each collider's nearest hit.
enum class RayHits { NEAREST, NEAREST_SOLID, ALL };

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body; null for a static collider
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    // Share of the cast length at the hit, 0..1.
    float fraction = 0.0f;
};

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast".
    static constexpr uint32_t DefaultRaycastLayers = ~LayerMask::Of(IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static glm::vec2 Gravity();
    static void SetGravity(glm::vec2 gravity);

    // The nearest collider on a layer of `layerMask` crossed by the ray, triggers included.
    // A ray that starts inside a collider does not hit that collider. `direction` need not be
    // unit length; a zero direction hits nothing.
    static std::optional<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                                               uint32_t layerMask = DefaultRaycastLayers);
    // The nearest collider that is not a trigger: the first solid hit of RaycastAll, found
    // without testing what lies beyond it.
    static std::optional<RaycastHit2D> RaycastSolid(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                                                    uint32_t layerMask = DefaultRaycastLayers);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers);

    // The layer collision matrix: all layer pairs collide until told otherwise. Triggers obey it too.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};
