/*
 * Holds no state: each call fetches the current engine's Physics2DWorld through Get() and forwards
 * to it. Layer indices are asserted here first, because the world passes over bad ones silently.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/core/assert.h"
#include "engine/physics2d/physics2d_world.h"

namespace {
bool IsLayer(int layer) { return layer >= 0 && layer < LayerMask::LayerCount; }
}  // namespace

glm::vec2 Physics2D::Gravity() { return Physics2DWorld::Get().Gravity(); }
void Physics2D::SetGravity(glm::vec2 gravity) { Physics2DWorld::Get().SetGravity(gravity); }

std::optional<RaycastHit2D> Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                               uint32_t layerMask) {
    return Physics2DWorld::Get().RaycastNearest(origin, direction, distance, layerMask, false);
}

std::optional<RaycastHit2D> Physics2D::RaycastSolid(glm::vec2 origin, glm::vec2 direction, float distance,
                                                    uint32_t layerMask) {
    return Physics2DWorld::Get().RaycastNearest(origin, direction, distance, layerMask, true);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                uint32_t layerMask) {
    // ALL still gives one entry per collider: a ray through a chain's joint crosses two edges but
    // reports the smaller fraction once.
    return Physics2DWorld::Get().Raycast(origin, direction, distance, layerMask, RayHits::ALL);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The game names its layers in code; a layer it failed to find comes as -1.
    SKIJUMP_ASSERT(IsLayer(layerA) && IsLayer(layerB));
    // Writes both layers' rows, so argument order is irrelevant, then refilters every fixture in
    // the world, even when the matrix stays the same.
    Physics2DWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    SKIJUMP_ASSERT(IsLayer(layerA) && IsLayer(layerB));
    return !Physics2DWorld::Get().LayersCollide(layerA, layerB);
}
