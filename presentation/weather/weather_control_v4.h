// WeatherControlv4: the play scene's snowfall ("Weatherv4", carried with the camera holder): snow
// in winter, leaves in autumn, nothing in spring and summer or when the match's snow intensity is
// 0.1 or less. Its density, flake size and fall speed come from the match's snow conditions, its
// drift from the match's wind; the emission rises with the jumper's speed and the particles'
// velocity cancels the camera's own motion. Cleared and filled again at every return to the gate.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/states/state.h"
#include "presentation/weather/snow_parameters.h"

#include <glm/glm.hpp>

class ParticleSystem;
class ValuesMeter;

class WeatherControlv4 : public Component {
public:
    static constexpr const char* TemplateName = "Prefabs/Weather/Weatherv4";
    static constexpr const char* ObjectName = "Weatherv4";
    static constexpr const char* SnowName = "Snow1";

    // The weather template: "Weatherv4" with its follower and the particle system "Snow1".
    static void RegisterTemplates();

    void Awake() override;
    void Start() override;
    void Update() override;

    void SwitchParticles(State st);
    void SetSnowIntensity(float intensity, float size, float weight, bool isAutumn);
    void TurnOffSnow();
    void SetParticlesVelocity(float vel_x, float vel_y);
    void SetParticlesQuantity(float velKmH);
    void SetEmmisionValue(float value);
    void TurnSecond(bool isOn);
    void TurnOnSecondParticles();
    void TurnOff();

    Ref<ParticleSystem> Snow;
    Ref<ValuesMeter> VM;
    glm::vec2 Wind{0.0f};
    float emmisionSaved = 0;
    bool isAutumnSeason = false;
    Ref<GameObject> camera;
    bool SnowEnabled = true;
    float simulationRateMultiplier = 1;
    glm::vec2 InitialVelocity{0.0f};
    glm::vec3 lastPos{0.0f};
    float simulationSpeedReversed = 1;

private:
    void SnowIntensity(float intensity, float size, float weight, bool isAutumn);
    glm::vec2 CameraVelocity();
};
