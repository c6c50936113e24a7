/*
 * Ages, moves and emits particles on the CPU and turns them into quads for drawing. Update and
 * Simulate both advance through Step, which retires old particles before it emits new ones.
 * Enabled systems are listed in a shared registry.
 */
#include "engine/render/particle_system.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}
constexpr float SimulateStep = 1.0f / 30.0f;
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Registry(); }
void ParticleSystem::OnEnable() { Registry().push_back(this); }
void ParticleSystem::OnDisable() { std::erase(Registry(), this); }

void ParticleSystem::Start() {
    // A system that was already played, even if stopped since, is not started again here.
    if (playOnAwake && !started) Play();
}

void ParticleSystem::Update() {
    // A stopped system keeps stepping until its last particle has died.
    if (!playing && particles.empty()) return;
    Step(Time::DeltaTime() * simulationSpeed);
}

void ParticleSystem::Play() {
    bool first = !started;
    started = true;
    if (playing) return;
    playing = true;
    systemTime = 0;
    emissionDebt = 0;
    // Only the first Play prewarms; a restart after Stop begins without it.
    if (first && prewarm) Simulate(duration);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    emissionDebt = 0;
    if (clear) Clear();
}

void ParticleSystem::Simulate(float seconds) {
    // Runs as if playing, then leaves the system as it was (a stopped system stays stopped).
    bool wasPlaying = playing;
    playing = true;
    // Short steps spread the emission over time: 0.05 seconds run as one step of 1/30 and one of
    // about 0.017.
    while (seconds > 0) {
        float step = std::min(seconds, SimulateStep);
        Step(step);
        seconds -= step;
    }
    playing = wasPlaying;
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0 || !Renderer::FramesDrawn()) return;
    for (auto& p : particles) {
        p.age += dt;
        p.position += (p.velocity + velocityOverLifetime) * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!IsEmitting()) return;
    systemTime += dt;
    if (looping && duration > 0 && systemTime >= duration) systemTime = std::fmod(systemTime, duration);
    // Fractions carry over between steps: 10 per second over 0.25 seconds gives 2.5, so two
    // particles now and 0.5 kept.
    emissionDebt += std::max(emissionRateOverTime, 0.0f) * dt;
    while (emissionDebt >= 1.0f) {
        emissionDebt -= 1.0f;
        // The debt is paid even while full, so no burst follows when room appears.
        if (static_cast<int>(particles.size()) >= maxParticles) continue;
        Emit();
    }
}

void ParticleSystem::Emit() {
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    glm::vec3 local(unit(random) * shapeScale.x, unit(random) * shapeScale.y, unit(random) * shapeScale.z);
    Particle p;
    p.position = simulationSpace == ParticleSystemSimulationSpace::WORLD ? GetTransform().TransformPoint(local) : local;
    if (startSpeed != 0) {
        glm::vec3 direction(unit(random), unit(random), unit(random));
        float length = glm::length(direction);
        // A direction too short to normalise becomes straight up.
        p.velocity = length > 1e-6f ? direction / length * startSpeed : glm::vec3(0.0f, startSpeed, 0.0f);
    }
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(startLifetime, 1e-3f);
    particles.push_back(p);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return simulationSpace == ParticleSystemSimulationSpace::WORLD ? particle.position
                                                                   : GetTransform().TransformPoint(particle.position);
}

void ParticleSystem::BuildGeometry(const glm::vec3& right, const glm::vec3& up, DynamicGeometry& out) const {
    // Half the size goes to either side of the centre.
    for (auto& p : particles) out.AddQuad(WorldPosition(p), right * (p.size * 0.5f), up * (p.size * 0.5f), p.color);
}
