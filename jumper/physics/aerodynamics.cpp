/*
 * Gathers the readings of the neighbouring components into one AerodynamicInput, lets the force
 * model calculate, and adds its results to the body. CalculateParameter has to run before
 * ApplyForces in a step, or the body gets the previous step's forces. State changes reach the area
 * tables through a coroutine, separately from that path.
 */
#include "jumper/physics/aerodynamics.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/gravity.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/ski_jumper_properties.h"

#include <cmath>

void Aerodynamics::CalculateParameter(glm::vec2 velocity, float flyingAngle, State state, float distanceToGround) {
    AerodynamicInput in;
    in.velocity = velocity;
    in.flyingAngle = flyingAngle;
    in.state = state;
    // Each missing component leaves its default in place: no wind, gravity of 9.81 straight down,
    // height fraction 1 and stability 1.
    if (auto* props = GetComponent<SkiJumperProperties>()) {
        if (const WindGenerator* wind = props->WindSource()) {
            in.wind = wind->GetWindVectorWithStrengthToStateModifier(state, distanceToGround);
            in.windCoefficientInput = wind->GetWindVectorSpecialMagnitudeNormalized();
        }
    }
    if (auto* gravity = GetComponent<Gravity>()) in.gravity = gravity->GetGravityVector();
    if (auto* meter = GetComponent<ValuesMeter>()) {
        in.heightFraction = meter->GetPlayerHeightToHillFlying();
        in.angleOfAttack = meter->GetAngleOfAttack();
    }
    if (auto* body = GetComponent<BodyController>()) in.stability = body->GetStability();
    forces.CalculateParameter(in);
}

void Aerodynamics::ApplyForces(Rigidbody2D& body) const {
    // The wind is added before the check, so it acts even while drag and lift are held back.
    body.AddForce(forces.WindForce());
    if (!forces.AppliesAirForces()) return;
    body.AddForce(forces.DragForce());
    body.AddForce(forces.LiftForce());
}

void Aerodynamics::CallUpdate(State state) {
    // An empty std::function throws when called, so it is tested here.
    if (state != State::STATE_FLYING || !liftUpPlayerPosture) return;
    auto* props = GetComponent<SkiJumperProperties>();
    if (!props || props->type != PlayerType::PLAYER) return;
    // Scales a per-step amount to the frame: a 10 ms frame with a 20 ms step and a relative wind
    // of 25 passes on 12.5.
    liftUpPlayerPosture(Time::DeltaTime() / Time::FixedDeltaTime() * glm::length(forces.RelativeWind));
}

void Aerodynamics::SetAreas(State state) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    // Other states return before the stop below, so a landing does not cut off an opening still
    // running.
    if (state != State::STATE_GATE && state != State::STATE_SLIDE && state != State::STATE_FLYING) return;
    if (areaSmoothing) StopCoroutine(areaSmoothing);
    areaSmoothing = StartCoroutine(SmoothAreas(state));
}

Routine Aerodynamics::SmoothAreas(State state) {
    forces.ApplyAreaStep(AreaStep::A);
    // Gate and slide stay at step A; only flying goes on, reaching D after 3 * 0.33 = 0.99
    // seconds.
    if (state != State::STATE_FLYING) co_return;
    co_await WaitForSeconds(AreaStepSeconds);
    forces.ApplyAreaStep(AreaStep::B);
    co_await WaitForSeconds(AreaStepSeconds);
    forces.ApplyAreaStep(AreaStep::C);
    co_await WaitForSeconds(AreaStepSeconds);
    forces.ApplyAreaStep(AreaStep::D);
}
