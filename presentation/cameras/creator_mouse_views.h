// CreatorMouseViews: the hill creator's share of the mouse, a component on "ManagerHelper" beside
// MouseInputManager. In the creator scene MouseInputManager steers the free camera and then hands
// the frame to it, with the pointer's movement, for the gizmo and the brush of the terrain views.
#pragma once

#include "engine/core/component.h"

#include <glm/vec2.hpp>

class CreatorMouseViews : public Component {
public:
    virtual void CreatorViews(glm::vec2 pointerDelta) = 0;
};
