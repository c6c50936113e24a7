/*
 * Defines the shared render settings and their start-up values. Reset repeats the same values, so
 * both lists must change together: a default edited only in the definitions would be lost at the
 * first Reset, and a setting left out of Reset would keep its last value.
 */
#include "engine/render/render_settings.h"

glm::vec4 RenderSettings::ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
bool RenderSettings::fog = false;
glm::vec4 RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
FogMode RenderSettings::fogMode = FogMode::LINEAR;
float RenderSettings::fogDensity = 0.01f;
int RenderSettings::qualityLevel = 1;
float RenderSettings::shadowDistance = 150.0f;
int RenderSettings::mainLightShadowResolution = 2048;
int RenderSettings::shadowCascades = 1;

void RenderSettings::Reset() {
    ambientLight = {0.4f, 0.4f, 0.45f, 1.0f};
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    fogMode = FogMode::LINEAR;
    fogDensity = 0.01f;
    qualityLevel = 1;
    shadowDistance = 150.0f;
    mainLightShadowResolution = 2048;
    shadowCascades = 1;
}
