/*
 * Drives the jumper's body through an attempt: parked, released, pushed off the table, flown and
 * braked. Each physics step takes fresh sensor readings, derives angles, stability and air forces
 * from them, and then adds the forces. Bounce works outside that step: it adds a single impulse
 * and schedules the change to flying and then to full aerodynamics. ResetJump clears the take-off
 * flags and pending calls, and has to come between two attempts for the second take-off to count.
 */
#include "jumper/physics/body_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/physics/aerodynamics.h"
#include "jumper/physics/gravity.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/physics/jump_telemetry_hooks.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"

#include <algorithm>

void BodyController::Awake() {
    // The Gravity component's force is added by hand in FixedUpdate; the engine's own gravity
    // would come on top of it.
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetGravityScale(0);
}

void BodyController::Update() {
    // The wind's tilt of the flight angle comes in over half a second after the take-off begins.
    if (faRamping) {
        // A 0.02 second frame adds 0.04, so the full share is reached after 25 frames; min keeps a
        // long frame from passing 1.
        fa_change_multiplier = std::min(1.0f, fa_change_multiplier + Time::DeltaTime() / 0.5f);
        faRamping = fa_change_multiplier < 1.0f;
    }
}

void BodyController::FixedUpdate() {
    auto* body = GetComponent<Rigidbody2D>();
    auto* manager = GetComponent<StateManager>();
    if (!body || !manager) return;
    if (auto* meter = GetComponent<ValuesMeter>()) {
        // Runs first, because the height report and the calculation below read the meter.
        meter->PhysicsStep();
        ReportFlightHeight(manager->GetCurrentState(), *meter);
    }
    ParametersCalculation(manager->GetCurrentState(), controlAngle ? controlAngle() : 0, false);
    if (auto* gravity = GetComponent<Gravity>()) body->AddForce(gravity->Force());
    if (auto* aero = GetComponent<Aerodynamics>()) aero->ApplyForces(*body);
}

void BodyController::ReportFlightHeight(State state, const ValuesMeter& meter) {
    const auto& flight = JumpTelemetryHooks::Current().flight;
    auto* props = GetComponent<SkiJumperProperties>();
    // The hook may be empty, and only test jumpers report.
    if (!flight || !props || props->type != PlayerType::SIMULATION) return;
    if (state == State::STATE_INAIR || state == State::STATE_BOUNCE || state == State::STATE_FLYING ||
        state == State::STATE_LANDING)
        flight(meter.DistanceToGround());
}

void BodyController::StopRigidbody() {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    body->SetGravityScale(0);
    body->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
    body->SetVelocity({0, 0});
    body->Sleep();
    body->SetIsKinematic(true);
}

void BodyController::StartRigidbody() {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    body->SetGravityScale(0);
    body->SetConstraints(RigidbodyConstraints2D::FREEZE_ROTATION);
    body->WakeUp();
    body->SetIsKinematic(false);
}

// Cancelling comes first, so that a "Fly" call left from the last take-off cannot fire in the new
// attempt. The body ends up parked, since StopRigidbody runs last.
void BodyController::ResetJump() {
    StopAllCoroutines();
    CancelInvoke();
    StartRigidbody();
    StopRigidbody();
    Bounced = false;
    BounceForceAdded = false;
    BP_saved.reset();
}

void BodyController::PushOff() {
    StopAllCoroutines();
    CancelInvoke();
    // Stopping first clears any leftover velocity, so the run starts from rest; the slide state is
    // set once the body is free to move.
    StopRigidbody();
    StartRigidbody();
    if (auto* manager = GetComponent<StateManager>()) manager->SetState(State::STATE_SLIDE);
}

void BodyController::SetOnGatePosition() {
    auto* props = GetComponent<SkiJumperProperties>();
    auto* body = GetComponent<Rigidbody2D>();
    if (!props || !props->Hill() || !body) return;
    body->SetPosition(props->Hill()->initialPosition);
}

BounceForceParameters BodyController::Bounce(bool goodEnough, float overrideMultiplier) {
    auto* meter = GetComponent<ValuesMeter>();
    auto* props = GetComponent<SkiJumperProperties>();
    auto* manager = GetComponent<StateManager>();
    auto* body = GetComponent<Rigidbody2D>();
    // Called ahead of the check below, so it also runs on a repeated call that adds no impulse.
    if (onBounce) onBounce();
    // A repeated call returns the first take-off's result, or a default one if Bounced was set
    // through SetBounced with nothing saved.
    if (Bounced) return BP_saved.value_or(BounceForceParameters{});
    Bounced = true;
    bool accepted = manager && manager->SetState(State::STATE_BOUNCE);

    glm::vec2 point = meter ? meter->BouncePoint() : glm::vec2(0.0f);
    const JumpHill* hill = props ? props->Hill() : nullptr;
    // Without a hill the distance is 0, which counts as a take-off inside the window.
    float distance =
        hill ? BounceForceParameters::SignedDistanceToWindow({point, 0}, {hill->bounceStart, 0}, {hill->bounceEnd, 0})
             : 0;
    // The result is worked out and saved even when the state machine refuses the take-off; only
    // the impulse depends on acceptance.
    BounceForceParameters parameters =
        BounceForceParameters::FromDistance({point, 0}, distance, goodEnough, overrideMultiplier);
    BP_saved = parameters;

    // Only a take-off the state machine accepts pushes the jumper off the table.
    if (accepted && body && !BounceForceAdded) {
        float coefficient = hill ? hill->physics.bounce_coefficient : 1;
        BounceForce = TakeOffImpulse(body->Velocity(), parameters.force, coefficient, levelBounceModifier);
        body->AddForce(BounceForce, ForceMode2D::IMPULSE);
        BounceForceAdded = true;
    }

    // Scheduled even after a refused take-off; the state machine decides again when the call
    // fires. If it refuses flying, neither onFly nor the switch to full aerodynamics follows.
    Invoke("Fly", JumpConstants::FlyDelay, [this] {
        auto* sm = GetComponent<StateManager>();
        if (!sm || !sm->SetState(State::STATE_FLYING)) return;
        if (onFly) onFly();
        Invoke("AeroFullSwitchPass", JumpConstants::AeroFullSwitchDelay, [this] {
            if (auto* m = GetComponent<StateManager>()) m->SetAerodynamics(AerodynamicsType::FULL);
        });
    });
    return parameters;
}

// States not named here leave the ramp alone, so one begun at STATE_PREBOUNCE carries on through
// take-off and flight until it reaches 1 or a resetting state comes.
void BodyController::FlightAngleChange(State state) {
    if (state == State::STATE_GATE || state == State::STATE_SLIDE || state == State::STATE_LANDED) {
        fa_change_multiplier = 0;
        faRamping = false;
    } else if (state == State::STATE_PREBOUNCE) {
        fa_change_multiplier = 0;
        faRamping = true;
    }
}

void BodyController::ParametersCalculation(State currentState, float FlyingAngleValue, bool is_update) {
    auto* props = GetComponent<SkiJumperProperties>();
    auto* manager = GetComponent<StateManager>();
    auto* meter = GetComponent<ValuesMeter>();
    auto* aero = GetComponent<Aerodynamics>();
    const WindGenerator* wind = props ? props->WindSource() : nullptr;
    // The wind's offset counts with its sign reversed: a multiplier of 0.5 and an offset of 4
    // degrees give -2.
    float offset = fa_change_multiplier * -(wind ? wind->GetFlightAngleOffset() : 0);
    bool isSimulation = props && props->type == PlayerType::SIMULATION;
    bool easyFlight = props && props->type == PlayerType::PLAYER && props->EASY_MODE_ON &&
                      currentState == State::STATE_FLYING && manager && manager->aerodynamics == AerodynamicsType::FULL;
    // Comes first, since the ski angle, the stability sample and the air forces all use the new
    // output angle.
    angles.Calculate(FlyingAngleValue, offset, isSimulation, is_update, easyFlight);
    // A call with is_update true ends here, leaving stability and air forces to the physics step.
    if (is_update) {
        if (aero) aero->CallUpdate(currentState);
        return;
    }
    float output = angles.Get(AngleType::OUTPUT);
    int s = static_cast<int>(currentState);
    // Compares the numeric values of State, so reordering the enum changes which states track the
    // skis and the flight height.
    if (s >= static_cast<int>(State::STATE_INAIR) && s <= static_cast<int>(State::STATE_LANDING) && meter) {
        meter->CalculateSkisAngle(angles.Get(AngleType::INPUT_FOR_ANIM), output);
        meter->TrackFlightHeight();
    }
    // Sampled before the air forces, because Aerodynamics reads GetStability and scales the lift
    // by it.
    if (currentState == State::STATE_FLYING) stability.Sample(output);
    if (aero && meter)
        aero->CalculateParameter(meter->GetVelocityVector(), output, currentState, meter->DistanceToGround());
}

void BodyController::SetFriction(State state) {
    auto* body = GetComponent<Rigidbody2D>();
    auto* props = GetComponent<SkiJumperProperties>();
    if (!body) return;
    // A test jumper keeps the default drag in each state.
    if (props && props->type == PlayerType::SIMULATION) {
        body->SetLinearDrag(JumpConstants::DragDefault);
        return;
    }
    // A ramp left running would overwrite the drag set below on its next frame.
    if (DragCoroutine) StopCoroutine(DragCoroutine);
    DragCoroutine = 0;
    float drag = JumpConstants::DragDefault;
    if (state == State::STATE_ENDED) drag = JumpConstants::DragEnded;
    if (state == State::STATE_LANDED) drag = JumpConstants::DragLanded;
    body->SetLinearDrag(drag);
}

void BodyController::StartDragRamp(float target) {
    if (DragCoroutine) StopCoroutine(DragCoroutine);
    DragCoroutine = StartCoroutine(DragRamp(target));
}

// Moves in a straight line from the drag in force at the start: from 1 towards 5, half of the 5
// seconds gives 1 + 4 * 0.5 = 3.
Routine BodyController::DragRamp(float target) {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) co_return;
    float start = body->LinearDrag();
    constexpr float duration = 5.0f;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::DeltaTime();
        body->SetLinearDrag(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame{};
    }
    // Sets the exact target, as start + (target - start) can be off by rounding.
    body->SetLinearDrag(target);
}

// Copies the skills into the values the jump uses, so a later change of skills or hill has no
// effect here until this runs again.
void BodyController::SetPlayerLevelModifiers() {
    auto* props = GetComponent<SkiJumperProperties>();
    if (!props) return;
    const SkiJumperProperties::SkillFactors& skills = props->skills;
    levelBounceModifier = skills.equipmentBounce;
    stability.SetCeilings(skills.stability, skills.stabilityTop);
    stability.SetEasyMode(props->EASY_MODE_ON);
    // The level is an index into the friction tables below, so it is clamped first.
    int level = std::clamp(skills.skisLevel, 0, 3);
    // Without a hill, the SkisFriction table applies.
    bool real = props->Hill() && props->Hill()->inrunPhysicsVersion == 1;
    PhysicsMaterial2D skis{real ? JumpConstants::SkisRealFriction[level] : JumpConstants::SkisFriction[level], 0};
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetSharedMaterial(skis);
    if (auto* collider = GetComponent<CircleCollider2D>()) collider->SetSharedMaterial(skis);
}
