/*
 * Answers the mouse handler's questions from the engine's input, main camera, physics and event
 * system; it keeps no state, so each call reads the moment it is made.
 */
#include "creator/mouse/creator_mouse_world.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace {
constexpr int LeftButton = 0;
}  // namespace

// The three button flags are separate engine queries, put together here so that a caller can hold
// them as one reading.
CreatorPointer CreatorMouseWorld::Pointer() const {
    return {Input::MousePosition(), Input::GetMouseButtonDown(LeftButton), Input::GetMouseButton(LeftButton),
            Input::GetMouseButtonUp(LeftButton)};
}

Ray CreatorMouseWorld::PointerRay(glm::vec2 screen) const {
    const Camera* camera = Camera::Main();
    // No camera: a ray that hits nothing.
    return camera ? camera->ScreenPointToRay(screen) : Ray{glm::vec3(0.0f), glm::vec3(0.0f)};
}

glm::vec3 CreatorMouseWorld::ToScreen(glm::vec3 world) const {
    const Camera* camera = Camera::Main();
    // With no main camera the screen point is zero, as the ray above is.
    return camera ? camera->WorldToScreenPoint(world) : glm::vec3(0.0f);
}

std::optional<RaycastHit> CreatorMouseWorld::Cast(const Ray& ray, uint32_t layerMask) const {
    return Physics::Raycast(ray, Physics::Infinity, layerMask);
}

std::vector<RaycastHit> CreatorMouseWorld::SweepSphere(const Ray& ray, float radius, float length,
                                                       uint32_t layerMask) const {
    return Physics::SphereCastAll(ray, radius, length, layerMask);
}

// The point passed in is not used: the event system answers for the pointer it tracks itself.
bool CreatorMouseWorld::OverInterface(glm::vec2) const { return EventSystem::Current().IsPointerOverUI(-1); }
