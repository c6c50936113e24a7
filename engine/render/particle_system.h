// ParticleSystem: particles simulated on the CPU (snow, leaves, the snow sprayed by a fall).
// Emitted at a rate per second from a box around the object (shapeScale in the object's own
// space), they live startLifetime seconds, move with their start velocity plus the velocity over
// lifetime, and are drawn as camera-facing squares of startSize in startColor. In LOCAL space
// (the default) they travel along with the object, as snow carried with the camera does; in
// WORLD space they stay where they were emitted.
// simulationSpeed scales the system's clock; the cap maxParticles stops emission while full.
// While no renderer draws frames (a headless run) nothing sees the particles, so the system's
// clock stands still and none are emitted; playing and stopping still take effect.
#pragma once

#include "engine/core/component.h"
#include "engine/render/dynamic_geometry.h"
#include "engine/render/material.h"

#include <glm/glm.hpp>

#include <memory>
#include <random>
#include <vector>

enum class ParticleSystemSimulationSpace { LOCAL, WORLD };

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };

    static const std::vector<ParticleSystem*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Settings.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    // A system that starts playing first runs one duration ahead, so it starts filled.
    bool prewarm = false;
    float emissionRateOverTime = 10.0f;
    float startLifetime = 5.0f;
    float startSize = 1.0f;
    float startSpeed = 0.0f;  // in a random direction
    glm::vec4 startColor{1.0f};
    float simulationSpeed = 1.0f;
    glm::vec3 velocityOverLifetime{0.0f};
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::LOCAL;
    int maxParticles = 1000;
    glm::vec3 shapeScale{1.0f};
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

    // Control.
    void Play();
    // Stops emitting; the living particles fade out unless cleared as well.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    // Runs the system ahead by `seconds` of its own time at once, emitting as it goes, whether or
    // not it plays (pre-filling a stopped system before Play).
    void Simulate(float seconds);
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && (looping || systemTime < duration); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    // Positions in the simulation space.
    const std::vector<Particle>& Particles() const { return particles; }
    glm::vec3 WorldPosition(const Particle& particle) const;

    void BuildGeometry(const glm::vec3& viewRight, const glm::vec3& viewUp, DynamicGeometry& out) const;

private:
    void Step(float seconds);
    void Emit();

    std::vector<Particle> particles;
    std::mt19937 random{12345u};
    bool playing = false;
    bool started = false;
    float systemTime = 0;
    float emissionDebt = 0;
};
