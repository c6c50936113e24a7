// Area creator/shaper: the creator's terrain height sheet, its cubes, the brush sphere and the brush panel.
// HCShaperManager: the translucent sphere that shows where the shaper brush touches the terrain,
// on "ManagerHelper". It is made on first need and then only moved, resized and hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class GameObject;
class MeshRenderer;

class HCShaperManager : public Component {
public:
    static constexpr glm::vec4 SphereColour{1.0f, 0.2f, 0.2f, 0.3f};
    // The sphere is a little larger than the brush's reach, so the cubes at its edge show inside.
    static constexpr float DiameterPerRadius = 2.0f * 1.1f;

    void OnStart() { ArrowsCheckInstantiate(); }
    // Makes the sphere when it is missing, and finds the terrain generator and free objects.
    void ArrowsCheckInstantiate();
    // The sphere at the world point, sized by the brush radius.
    void SpawnArrowsAtPoint(glm::vec3 pt);
    // Scale 0, where it is.
    void HideArrows();
    void UnspawnArrows();

    GameObject* Sphere() const { return sphere.Get(); }

private:
    Ref<GameObject> sphere;
    Ref<MeshRenderer> mr;
    Ref<GameObject> TG;
    Ref<GameObject> FO;
};
