// CreatorMouseWorld: what the creator's mouse handling reads of the world each frame: the mouse,
// the main camera's rays and screen points, the 3D ray casts and the interface under the pointer.
// The default reads the engine; tests give a stand-in with scripted presses and hits.
#pragma once

#include "engine/math/ray.h"
#include "engine/physics3d/physics.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

struct CreatorPointer {
    glm::vec2 position{0.0f};
    bool leftDown = false;
    bool leftHeld = false;
    bool leftUp = false;
};

class CreatorMouseWorld {
public:
    virtual ~CreatorMouseWorld() = default;

    virtual CreatorPointer Pointer() const;
    // The main camera's ray through a screen point, and a world point's screen position.
    virtual Ray PointerRay(glm::vec2 screen) const;
    virtual glm::vec3 ToScreen(glm::vec3 world) const;
    // Unlimited length.
    virtual std::optional<RaycastHit> Cast(const Ray& ray, uint32_t layerMask) const;
    virtual std::vector<RaycastHit> SweepSphere(const Ray& ray, float radius, float length, uint32_t layerMask) const;
    virtual bool OverInterface(glm::vec2 screen) const;
};
