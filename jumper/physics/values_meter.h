// ValuesMeter: the jumper's measuring instrument: speed, velocity angle, angle of attack and ski
// angles, height above the landing hill, distance to the take-off edge, the flying height fraction
// and the in-run and flight times. On the body "SJRB"; the control, the aerodynamics, the contacts
// and the test jumpers read it. It changes nothing in the physics.
#pragma once

#include "engine/core/component.h"
#include "hill/geometry/linear_function_calculator.h"
#include "jumper/states/state.h"

#include <glm/glm.hpp>

#include <algorithm>

class ValuesMeter : public Component {
public:
    ValuesMeter();

    void Awake() override;
    // Each physics step: the centre ray down to the landing hill and the distances and angles.
    void PhysicsStep();

    void StateChange(State state);
    void CalculateSkisAngle(float inputAnimAngle, float outputAngle);
    void SetAngleOfAttackOffset(float offset);
    void RefreshProperties() { distanceForDown = 50; }
    void ResetValues();
    void ResetHeight() { PlayerHeightToHillFlying = 0; }
    void ResetMaxFlightHeight() { maxFlightHeight = 0; }
    // The highest point above the landing hill reached in the air since the last reset, m.
    void TrackFlightHeight() { maxFlightHeight = std::max(maxFlightHeight, distanceToGround); }

    glm::vec2 GetVelocityVector() const;
    float GetVelocity() const { return glm::length(GetVelocityVector()); }
    float GetVelocityKmH() const { return GetVelocity() * 3.6f; }
    float GetVelocityAngle() const { return VelocityAngle; }
    float GetAngleOfAttack() const { return AngleOfAttack; }
    float GetSkisAngle(bool output) const { return output ? SkisAngle : SkisAngleInputAnim; }
    float DistanceToGround() const { return distanceToGround; }
    bool IsTouchingTheGround() const { return distanceToGround < 0.25f; }
    float GetPlayerHeightToHillFlying() const { return PlayerHeightToHillFlying; }
    float GetDistanceToThreshold() const { return distanceToThreshold; }
    float GetMaxFlightHeight() const { return maxFlightHeight; }
    float InrunTime() const { return inrunTime; }
    float FlightTime() const { return flightTime; }

    // The ski markers, from the body's centre (its rotation stays frozen).
    glm::vec2 CenterOfSki() const;
    glm::vec2 BouncePoint() const;

    // The velocity angle, degrees in (-180, 180].
    static float Get360Angle(glm::vec2 v);

private:
    float distanceForDown = 2;
    float distanceToGround = 0;
    float distanceToThreshold = 100;
    float PlayerHeightToHillFlying = 1;
    float VelocityAngle = 0;
    float AngleOfAttack = 0;
    float SkisAngle = 0;
    float SkisAngleInputAnim = 0;
    float inrunStart = 0;
    float inrunTime = 0;
    float flightStart = 0;
    float flightTime = 0;
    float maxFlightHeight = 0;
    int groundLayer = -1;
    LinearFunctionCalculator skiAngleTable;
    LinearFunctionCalculator skiAngleWindOffset;
};
