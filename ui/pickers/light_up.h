// LightUp: a row of buttons of which one is lit, the chosen gameplay camera preset (button i is
// preset i).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <vector>

class GameObject;

class LightUp : public Component {
public:
    glm::vec4 normal{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 110 / 255.0f};
    glm::vec4 ticked{0, 1, 208 / 255.0f, 1};
    std::vector<Ref<GameObject>> gogo;

    void FindGoGos();
    // A number outside the row lights nothing; the row is reset all the same.
    void LightUpButton(int number);
};
