// RenderSettings: scene-wide lighting and the render pipeline's settings: ambient colour, linear
// fog, and the one shadow map of the main light (distance from the camera it covers, resolution).
// A shadow distance of 0 switches shadows off.
#pragma once

#include <glm/glm.hpp>

class RenderSettings {
public:
    static glm::vec4 ambientLight;
    static bool fog;
    static glm::vec4 fogColor;
    static float fogStartDistance;
    static float fogEndDistance;

    static float shadowDistance;
    static int mainLightShadowResolution;

    // Back to the values at start-up.
    static void Reset();
};
