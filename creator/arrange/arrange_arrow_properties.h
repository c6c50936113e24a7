// Area creator/arrange: the arrange gizmo of the free terrain objects, the tools that place and save them, and their parameter panel.
// ArrangeArrowProperties: what one arrow of the arrange gizmo is for: its axis, the collider a ray
// grabs it by and the collider of the plane a drag along that axis follows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/geometry/operations.h"

class BoxCollider;
class MeshCollider;

// The gizmo's axes are the geometry's Axis: X, Y and Z.
inline constexpr int AxisCount = 3;

class ArrangeArrowProperties : public Component {
public:
    Axis axe = Axis::X;
    Ref<MeshCollider> mc;
    Ref<BoxCollider> pc;
};
