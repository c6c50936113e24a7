// BodyController: the jumper's rigid body: parked at the gate and released, its linear drag per
// state, the take-off impulse, the three flying angles and the posture stability the judges read.
// It also runs the body's physics step in one fixed order (see FixedUpdate). On the body "SJRB".
#pragma once

#include "engine/core/component.h"
#include "jumper/physics/bounce_force_parameters.h"
#include "jumper/physics/flying_angles.h"
#include "jumper/physics/posture_stability.h"
#include "jumper/states/state.h"

#include <functional>
#include <optional>

class ValuesMeter;

class BodyController : public Component {
public:
    void Awake() override;
    void Update() override;
    // One physics step of the jumper: the sensor reads the body; the control's angle becomes the
    // flying angles and the air forces; then gravity, wind, drag and lift are added for the engine
    // to integrate. Always in this order, so that every step works on the same step's readings.
    void FixedUpdate() override;

    void ResetJump();
    void PushOff();
    void StartRigidbody();
    void StopRigidbody();
    void SetOnGatePosition();

    // The take-off, at most once per attempt. `overrideMultiplier` 0 keeps the window's force.
    BounceForceParameters Bounce(bool goodEnough, float overrideMultiplier);
    void ParametersCalculation(State currentState, float FlyingAngleValue, bool is_update);
    // On every state change: the share of the wind's flight-angle offset in effect.
    void FlightAngleChange(State state);

    void SetFlyingAngle(float angle, AngleType type) { angles.Set(angle, type); }
    float GetFlyingAngle(AngleType type) const { return angles.Get(type); }
    float GetFlyingAngleMultiplierForAnim() const { return 1 - angles.Get(AngleType::INPUT_FOR_ANIM) / 50; }

    void SetFriction(State state);
    void InceraseDragToInf() { StartDragRamp(100); }
    void InceraseDragSteeplyTo5() { StartDragRamp(5); }
    void InceraseDragSteeplyTo2() { StartDragRamp(2); }

    void EnableStability(bool enabled) { stability.EnableStability(enabled); }
    void ResetStabilityMeters() { stability.ResetStabilityMeters(); }
    float GetStability() const { return stability.GetStability(); }
    float GetStabilityAvg() const { return stability.GetStabilityAvg(); }
    float GetStabilityMin() const { return stability.GetStabilityMin(); }
    float GetBounceForcePerc() const { return BP_saved ? BP_saved->percentage : 0; }
    void SetBounced(bool value) { Bounced = value; }
    bool HasBounced() const { return Bounced; }
    const std::optional<BounceForceParameters>& SavedBounce() const { return BP_saved; }
    void SetPlayerLevelModifiers();

    // The control that drives this body: its flying angle for each physics step, what it does just
    // before the impulse and when the flight begins.
    std::function<float()> controlAngle;
    std::function<void()> onBounce;
    std::function<void()> onFly;

    float fa_change_multiplier = 0;
    float levelBounceModifier = 1;
    glm::vec2 BounceForce{0.0f};

private:
    // A test jumper's height above the ground in each step of its flight, for the creator's figures.
    void ReportFlightHeight(State state, const ValuesMeter& meter);
    void StartDragRamp(float target);
    Routine DragRamp(float target);

    FlyingAngles angles;
    PostureStability stability;
    std::optional<BounceForceParameters> BP_saved;
    bool Bounced = false;
    bool BounceForceAdded = false;
    bool faRamping = false;
    RoutineHandle DragCoroutine = 0;
};
