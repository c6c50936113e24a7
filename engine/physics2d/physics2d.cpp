#include "engine/physics2d/physics2d.h"

#include "engine/physics2d/physics2d_world.h"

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
    return Physics2DWorld::Get().Raycast(origin, direction, distance, layerMask, RayHits::ALL);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Physics2DWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !Physics2DWorld::Get().LayersCollide(layerA, layerB);
}
