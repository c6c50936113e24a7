// CreateColliderAddition: the component on a hill's optional addition "Dodatek": a 3 m band under
// the addition's profile whose width follows the landing slope. Create, run after the slope,
// gives "Snieg" its line, the addition its polygon and, in 3D, its body "ADDITIONNEW". An unset
// addition gets nothing past the line.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/geometry/addition_geometry.h"

#include <glm/vec3.hpp>

#include <vector>

class CreateCollider;
class GameObject;

class CreateColliderAddition : public Component {
public:
    void Create(bool is_hill_to_play);
    GameObject* GetModel3D() const { return model3D.Get(); }
    bool IsValid() const { return geometry.isValid; }
    const AdditionGeometry& Geometry() const { return geometry; }

    std::vector<glm::vec3> AdditionWhole;
    Ref<CreateCollider> CC;
    Ref<GameObject> model3D;

private:
    AdditionGeometry geometry;
};
