// SnowParameters: the weather's particle settings from the match's snow conditions and wind, the
// emission's rise with the jumper's speed and the velocity that cancels the camera's own motion,
// as pure functions; WeatherControlv4 applies them to its particle system.
#pragma once

#include <glm/glm.hpp>

#include <functional>

struct SnowParameters {
    static constexpr float Lifetime = 2;
    static constexpr int MaxParticles = 25000;

    float startSize = 0;
    float simulationSpeed = 1;
    float simulationSpeedReversed = 1;
    float emission = 0;
    glm::vec2 initialVelocity{0.0f};
    // Autumn only: the narrowed object, the emitter kept 90 wide on it, and the leaf colour.
    float autumnScaleX = 1;
    glm::vec4 startColor{1.0f};

    // Intensity 0.1 or less gives no snow. Every draw goes through `random`, uniform in [a, b).
    static bool Snows(float intensity) { return intensity > 0.1f; }
    static SnowParameters SnowIntensity(float intensity, float size, float weight, bool isAutumn, glm::vec2 wind,
                                        const std::function<float(float, float)>& random);
    // 1 up to 30 km/h, then rising by 2.5 x multiplier for every 120 km/h more.
    static float EmissionFactor(float speedKmH, float simulationRateMultiplier);
    // The base velocity less the camera's velocity in the system's own (scaled) time; the leaves
    // follow only a fifth of the camera's vertical motion.
    static glm::vec2 CompensatedVelocity(glm::vec2 initial, glm::vec2 cameraVelocity, float speedReversed,
                                         bool isAutumn);
};
