// Light: the scene's directional light (the sun): colour, intensity and whether it casts shadows.
// It shines along its object's forward axis. The first enabled light is the one used.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>
#include <vector>

enum class LightType { DIRECTIONAL };
enum class LightShadows { NONE, HARD, SOFT };

class Light : public Component {
public:
    static Light* MainLight();

    void OnEnable() override;
    void OnDisable() override;

    LightType type = LightType::DIRECTIONAL;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::NONE;

    glm::vec3 Direction() const;
};
