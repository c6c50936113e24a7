/*
 * Turns snow conditions and wind into particle settings and keeps no state between calls.
 * SnowIntensity gives the base values; EmissionFactor and CompensatedVelocity then adapt the base
 * emission and velocity to the jumper's speed and the camera's motion.
 */
#include "presentation/weather/snow_parameters.h"

#include "engine/ui/color_picker.h"

#include <algorithm>

SnowParameters SnowParameters::SnowIntensity(float intensity, float size, float weight, bool isAutumn, glm::vec2 wind,
                                             const std::function<float(float, float)>& random) {
    SnowParameters p;
    if (isAutumn) {
        p.autumnScaleX = random(0.05f, 0.4f);
        const float h = random(170 / 360.0f, 250 / 360.0f);
        const float s = random(0.3f, 1);
        const float v = random(0.5f, 1);
        p.startColor = glm::vec4(HsvToRgb({h, s, v}), 1);
        weight *= 4;
    }
    // The two branches meet at the threshold: 0.05 * 1.5 * 0.2 = 0.015. Size 0.5 gives 0.15, and
    // sizes from 1 up give 0.3.
    p.startSize = size < 0.05f ? 0.015f : std::min(size, 1.0f) * 1.5f * 0.2f;
    p.simulationSpeed = weight * 0.5f;
    // A leaf of weight 0.5 counts as 2 and runs at speed 1; the lower bound keeps even weightless
    // leaves moving.
    if (isAutumn) p.simulationSpeed = std::clamp(p.simulationSpeed, 0.7f, 1.5f);
    const float fall = isAutumn ? -20.0f : -15.0f;
    // A weightless flake would never fall; it then takes no camera compensation either.
    p.simulationSpeedReversed = p.simulationSpeed > 0 ? 1 / p.simulationSpeed : 0;
    p.emission = intensity * 2000;
    p.initialVelocity = {2.5f * wind.x, fall + 2.5f * wind.y};
    return p;
}

float SnowParameters::EmissionFactor(float speedKmH, float simulationRateMultiplier) {
    if (speedKmH <= 30) return 1;
    // At 90 km/h with multiplier 1: 60 / 120 * 2.5 + 1 = 2.25.
    return (speedKmH - 30) / 120 * 2.5f * simulationRateMultiplier + 1;
}

glm::vec2 SnowParameters::CompensatedVelocity(glm::vec2 initial, glm::vec2 cameraVelocity, float speedReversed,
                                              bool isAutumn) {
    const float k = isAutumn ? 0.2f : 1.0f;
    return {initial.x - cameraVelocity.x * speedReversed, initial.y - cameraVelocity.y * k * speedReversed};
}
