// RenderSettings: scene-wide lighting and the render pipeline's settings: ambient colour, fog
// (linear between two distances, or exponential or exponential squared by a density), the quality
// level, and the shadow map of the main light (distance from the camera it covers, resolution,
// cascades). A shadow distance of 0 switches shadows off. The game's graphics settings write
// them; the renderer reads them every frame.
#pragma once

#include <glm/glm.hpp>

enum class FogMode { LINEAR = 1, EXPONENTIAL = 2, EXPONENTIAL_SQUARED = 3 };

class RenderSettings {
public:
    static glm::vec4 ambientLight;
    static bool fog;
    static glm::vec4 fogColor;
    static float fogStartDistance;
    static float fogEndDistance;
    static FogMode fogMode;
    // Per metre of depth, for the exponential modes.
    static float fogDensity;

    // 0 the cheap level, for slow devices: soft shadows are drawn hard (no filtering of the
    // shadow map); 1 the full level.
    static int qualityLevel;

    static float shadowDistance;
    static int mainLightShadowResolution;
    // How many slices of the shadow distance, 1..4, get a shadow map of their own; the slices grow
    // away from the camera, so near shadows are sharp and far ones still fall. Above one slice
    // each takes a quarter of the map.
    static int shadowCascades;

    // Back to the values at start-up.
    static void Reset();
};
