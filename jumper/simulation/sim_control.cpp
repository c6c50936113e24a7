/*
 * Moves a test jumper through its jump without a player. PlaySim schedules the push-off,
 * SimTrigger next to it calls for the take-off and reports the table's edge, and the body's onFly
 * callback starts the flight. From there a coroutine changes FlyingAngleLocal, which the body
 * reads back through its controlAngle callback. SetProperties cancels whatever is pending, so it
 * has to come before PlaySim, not after it.
 */
#include "jumper/simulation/sim_control.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/time.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/trail_renderer.h"
#include "jumper/physics/body_controller.h"
#include "jumper/simulation/sim_figure.h"
#include "jumper/simulation/sim_trigger.h"
#include "jumper/simulation/simulation_hooks.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"

#include <algorithm>

void SimControl::Awake() {
    if (auto* body = GetComponent<BodyController>()) {
        body->controlAngle = [this] { return FlyingAngleLocal; };
        body->onFly = [this] { FlyExt(true); };
    }
}

void SimControl::Start() {
    layer_mask_ground = LayerMask::GetMask({"Ground"});
    if (auto* manager = GetComponent<StateManager>()) manager->ResetState(false);
}

void SimControl::SetProperties(const ControlParameters& parameters) {
    properties = parameters;
    ResetSimulation();
}

void SimControl::ResetSimulation() {
    if (auto* trigger = GetComponent<SimTrigger>()) trigger->ResetTrigger();
    if (auto* body = GetComponent<BodyController>()) body->ResetJump();
    // A push-off still waiting from PlaySim and an angle transition still running belong to the
    // previous jump; left alone, they would act on the next one.
    StopAllCoroutines();
    CancelInvoke();
}

void SimControl::PlaySim() {
    Invoke("PlaySimPass", 0.1f, [this] {
        if (auto* body = GetComponent<BodyController>()) body->PushOff();
        FlyingAngleLocal = JumpConstants::TakeOffStartAngle;
    });
}

void SimControl::Bounce() {
    FlyingAngleLocal = JumpConstants::TakeOffStartAngle;
    if (auto* body = GetComponent<BodyController>()) body->Bounce(true, properties.bounceForce);
}

void SimControl::InAir() {
    if (auto* manager = GetComponent<StateManager>()) manager->SetState(State::STATE_INAIR);
}

void SimControl::SetBounced(bool value) {
    if (auto* body = GetComponent<BodyController>()) body->SetBounced(value);
    if (auto* trigger = GetComponent<SimTrigger>()) trigger->SetBouncedTrigger(value);
}

// With true it calls itself once with false; that inner call only sets the flying state again and
// returns.
void SimControl::FlyExt(bool withReRun) {
    if (auto* manager = GetComponent<StateManager>()) manager->SetState(State::STATE_FLYING, true);
    if (!withReRun) return;
    // Each test jumper is its own parent: its flight starts from where it is.
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetCollisionDetection(CollisionDetectionMode2D::DISCRETE);
    SetBounced(true);
    FlyExt(false);
    // Has to precede the start of the new transition: an older one would write the same angle, and
    // stopping afterwards would end the new one too.
    StopAllCoroutines();
    StartCoroutine(
        SmoothAngleTransition(properties.angleStart, properties.angleEnd, properties.bounceTransitionDuration));
    // A repeatable test jumper is hidden after its landing by a scale of zero, so its next flight
    // has to restore the scale.
    if (GetTransform().LocalScale() != glm::vec3(1)) GetTransform().SetLocalScale(glm::vec3(1));
    if (!properties.trailsEnabled) return;
    if (TrailRenderer* trail = SimFigure::Trail(GetGameObject())) {
        trail->Clear();
        trail->emitting = true;
    }
}

void SimControl::ReRunChilds() const {
    auto* manager = GetComponent<StateManager>();
    if (manager && manager->GetCurrentState() == State::STATE_LANDED)
        SimulationHooks::Current().playNewSimulationPass();
}

Routine SimControl::SmoothAngleTransition(float start, float end, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Linear in elapsed time: from 2 to -1 over 0.75 s, the angle is 0.5 after 0.375 s.
        FlyingAngleLocal = start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (end - start);
        elapsed += Time::DeltaTime();
        co_await NextFrame{};
    }
    // The loop stops before it writes the end value; with a duration of zero this is the sole
    // assignment.
    FlyingAngleLocal = end;
}

float SimControl::Shoot() const {
    auto* manager = GetComponent<StateManager>();
    auto* body = GetComponent<Rigidbody2D>();
    auto* props = GetComponent<SkiJumperProperties>();
    if (!manager || manager->GetCurrentState() != State::STATE_FLYING || !body || !props || !props->Hill() ||
        !layer_mask_ground)
        return -1;
    auto hit = Physics2D::Raycast(glm::vec2(GetTransform().Position()), body->Velocity(), Physics2D::Infinity,
                                  layer_mask_ground);
    if (!hit) return -1;
    // Measured where the skis would touch, a quarter metre below the body, as a landing is.
    return props->Hill()->GetDistancePass(hit->point.x, hit->point.y - 0.25f);
}
