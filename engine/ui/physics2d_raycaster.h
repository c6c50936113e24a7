// Physics2DRaycaster: on a camera's object, lets the event system hit the 2D colliders that camera
// sees, so that objects in the world (the creator's draggable profile points) take presses, drags
// and releases like UI elements. A collider lies in its object's xy plane; it is hit where the
// camera's ray crosses that plane inside the collider's shape. Canvases stay on top of colliders.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/physics2d.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class Physics2DRaycaster : public Component {
public:
    static const std::vector<Physics2DRaycaster*>& All();

    void OnEnable() override;
    void OnDisable() override;

    // Only colliders on these layers are hit.
    uint32_t eventMask = Physics2D::DefaultRaycastLayers;

    struct Hit {
        GameObject* object = nullptr;
        float distance = 0;  // along the camera's ray
    };
    // The colliders under a screen point, nearest first; none without a camera on this object.
    std::vector<Hit> Raycast(glm::vec2 screenPoint) const;
};
