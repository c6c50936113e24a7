// ValuesMeter: the jumper's measuring instrument: speed, velocity angle, angle of attack and ski
// angles, heights above the landing hill and the in-run track, distances to the take-off edge,
// the gate and the finish, the in-run and flight times, the smoothed ski line the model follows,
// the crowd's loudness and the trails' points on the slope. On the body "SJRB"; the control, the
// aerodynamics, the contacts, the test jumpers, the cameras, sound and trails read it. It changes
// nothing in the physics.
#pragma once

#include "engine/core/component.h"
#include "hill/geometry/linear_function_calculator.h"
#include "jumper/physics/hill_distances.h"
#include "jumper/physics/ski_line_rotation.h"
#include "jumper/states/state.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

class ValuesMeter : public Component {
public:
    ValuesMeter();

    void Awake() override;
    void Start() override;
    // Each frame: the ski rays and the ski line, then the distances, angles and heights.
    void Update() override;
    // Each physics step: the centre rays down to the landing hill and the track, and the readings
    // the step's forces use.
    void PhysicsStep();

    // On every state change, in this order.
    void StateChange(State state);
    void SetRoundingSpeed(State state);
    void SwitchLayerMask(State state);

    void CalculateSkisAngle(float inputAnimAngle, float outputAngle);
    void SetAngleOfAttackOffset(float offset);
    void RefreshProperties() { distanceForDown = 50; }
    void ResetValues();
    void ResetHeight();
    void ResetXStep() { distances.ResetXStep(); }
    void ResetMaxFlightHeight() { maxFlightHeight = 0; }
    // The tutorial's landing card: armed by its flight step, shown once near the ground well down
    // the slope; every attempt of the tutorial disarms it again.
    void setHaveToLand(bool) { haveToLand = true; }
    void RestartTutorial() { haveToLand = showntut = false; }
    std::function<void()> tutorialLandingHint;
    // The highest point above the landing hill reached in the air since the last reset, m.
    void TrackFlightHeight() { maxFlightHeight = std::max(maxFlightHeight, distanceToGround); }
    // At the push-off: the gate shows this ski line from now on.
    void SetDefaulutGateRotationNew() { skiLine.SetDefaulutGateRotationNew(); }

    glm::vec2 GetVelocityVector() const;
    float GetVelocity() const { return glm::length(GetVelocityVector()); }
    float GetVelocityKmH() const { return GetVelocity() * 3.6f; }
    float GetVelocityAngle() const { return VelocityAngle; }
    // The direction of motion, or the ski line while the jumper hardly moves.
    float GetVelocityAngleSafe() const { return GetVelocity() > 1 ? VelocityAngle : GetRotationZEuler(); }
    float GetVelocityAngleSafev2() const { return GetRotationZEuler(); }
    float GetRotationZEuler() const { return SkiLineRotation::ZEuler(skiLine.Output()); }
    const glm::quat& GetRotation() const { return skiLine.Output(); }
    float GetRotationZ() const { return skiLine.Output().z; }
    float GetAngleOfAttack() const { return AngleOfAttack; }
    float GetSkisAngle(bool output) const { return output ? SkisAngle : SkisAngleInputAnim; }
    float GetRoundingSpeed() const { return rounding_speed; }

    float DistanceToGround() const { return distanceToGround; }
    float DistanceToGroundOrTrack() const { return distanceToGroundOrTrack; }
    bool IsTouchingTheGround() const { return distanceToGround < 0.25f; }
    bool IsTouchingTheGroundOrTrack() const { return distanceToGroundOrTrack < 0.25f; }
    float GetHeight() const { return distances.PlayerHeightToHill; }
    float GetRelativeHeight() const { return distances.RelativeHeight(); }
    float GetPlayerHeightToHillFlying() const { return PlayerHeightToHillFlying; }
    float GetMaxFlightHeight() const { return maxFlightHeight; }

    float GetDistanceToThreshold() const { return distanceToThreshold; }
    float GetDistanceToGate() const { return distances.DistanceToGate; }
    float GetLengthFromGate() const { return distances.PlayerLengthFromGate; }
    float GetXStep() const { return distances.xStep; }
    float GetDistanceFromGateToEnd() const { return distances.InitialDistanceGateToFinish; }
    float GetDistanceFromThreshold() const { return distanceToThreshold > 0 ? distances.DistanceToGate : 0; }
    float GetRelativeDistanceFromThresholdToEnd() const { return distances.RelativeFromThresholdToEnd(); }
    float GetRelativeDistanceFromGateToEnd() const { return distances.RelativeFromGateToEnd(); }
    float GetSoundScaler() const { return distances.SoundScaler(distanceToThreshold); }

    float InrunTime() const { return inrunTime; }
    float FlightTime() const { return flightTime; }

    // The point on the visible ground model below `point`, or `parking` where there is none.
    glm::vec3 FindSlopePointBelowForTrails(glm::vec3 point, glm::vec3 parking) const;
    // From `point` to the landing hill below it; zero where there is none.
    glm::vec2 FindSlopePointBelowDiff(glm::vec3 point) const;

    // The ski markers: the centre and take-off point from the body's centre (its rotation stays
    // frozen), the back and front along the ski line.
    glm::vec2 CenterOfSki() const;
    glm::vec2 BouncePoint() const;
    glm::vec2 BackOfSki() const;
    glm::vec2 FrontOfSki() const;

    // The velocity angle, degrees in (-180, 180].
    static float Get360Angle(glm::vec2 v);

private:
    // What a centre ray met; kept as plain values, since the hill's colliders may be rebuilt.
    struct CentreHit {
        glm::vec2 point{0.0f};
        bool ground = false;
        bool track = false;
    };

    static glm::vec2 CenterOfSkiAt(glm::vec3 position);
    static glm::vec2 BouncePointAt(glm::vec3 position);
    // The point `offset` metres along the ski line from `centre`, back where negative.
    glm::vec2 AlongSki(glm::vec2 centre, float offset) const;
    // Each takes the body's world position, read once per measurement.
    void CastCentreRays(glm::vec3 position);
    void MeasureHeights(glm::vec3 position);
    void MeasureSkiLine(glm::vec3 position);
    void MeasureAngles();
    void MeasureHillDistances(glm::vec3 position);
    void MeasureThreshold(glm::vec3 position);
    bool IsPastThresholdLandingState(State state) const;
    State CurrentState() const;
    std::optional<glm::vec2> SlopeNormalBelow(glm::vec2 marker) const;
    Routine RoundingSpeedRoutine(std::optional<float> start, float delay, float transition, float end);

    float distanceForDown = 2;
    float distanceForDownVeryShort = 5;
    float distanceToGround = 0;
    bool haveToLand = false;
    bool showntut = false;
    float distanceToGroundLast = 0;
    float distanceToGroundChange = 0;
    float distanceToGroundOrTrack = 0;
    float distanceToThreshold = 100;
    float PlayerHeightToHillFlying = 1;
    float VelocityAngle = 0;
    glm::vec2 velocityAngleOf{0.0f};  // the velocity VelocityAngle was measured from
    float AngleOfAttack = 0;
    float SkisAngle = 0;
    float SkisAngleInputAnim = 0;
    float inrunStart = 0;
    float inrunTime = 0;
    float flightStart = 0;
    float flightTime = 0;
    float maxFlightHeight = 0;
    float rounding_speed = 50;
    uint32_t layer_mask_ground = 0;
    uint32_t layer_mask_track_and_flight = 0;
    uint32_t layer_mask_ground_model = 0;
    uint32_t current_layer_mask = 0;
    std::optional<CentreHit> HitCenterGround;
    std::optional<CentreHit> HitCenterTrack;
    HillDistances distances;
    SkiLineRotation skiLine;
    RoutineHandle roundingRoutine = 0;
    LinearFunctionCalculator skiAngleTable;
    LinearFunctionCalculator skiAngleWindOffset;
};
