// HillTelemetry: the standard figures of the hill as last built (K point, HS, tower and table,
// h, n, the slope angles and Zu), computed from the in-run line and the landing profile the hill's
// colliders were built from, and the speeds, times, impacts and distances of the test jumps made
// on it since. Telemetry owns one; the jumper's reports update it.
#pragma once

#include "creator/telemetry/telemetry_values.h"

#include <glm/vec2.hpp>

#include <vector>

struct HillData;
struct InRunData;
struct SlopeData;

struct HillTelemetry {
    // What TryGetAngleOf reads where the landing profile has no segment at the distance.
    static constexpr float FailedAngle = -99999;

    float kPoint = 0;
    float hillSize = 0;
    float towerHeight = 0;
    float inrunLength = 0;
    float inrunAngle = 0;
    float takeoffLength = 0;
    float takeoffAngle = 0;
    float takeoffHeight = 0;
    float h = 0;
    float n = 0;
    float beta0 = 0;
    float betaK = 0;
    float betaL = 0;
    float Zu = 0;

    std::vector<float> takeOffVelocities;
    float takeOffVelocityMin = 0;
    float takeOffVelocityMax = 0;
    float takeoffVelocityAvg = 0;
    std::vector<float> landingVelocities;
    float landingVelocityMin = 0;
    float landingVelocityMax = 0;
    float landingVelocityAvg = 0;
    float landingAngle = 0;
    float landingAngleMin = 0;

    std::vector<float> inrunTimes;
    std::vector<float> flightTimes;
    // The sum of the contact impulses at each touchdown, N s.
    std::vector<float> landingImpacts;
    std::vector<float> landingDistances;

    // The hill's figures, and the speed statistics started afresh.
    void UpdateTelemetry(const HillData& HD, const InRunData& IRD, const SlopeData& SD);
    void UpdateTelemetryOnTakeoff(float _velocity);
    void UpdateTelemetryOnLanding(float _velocity, float _angle);
    // The jump's last figures, once its landing is known; refreshes the windows.
    void UpdateAsLast(float inrunTime, float flightTime, float landImpact, float landDist);

    static float GetValueFromList(const std::vector<float>& list, ValueType type) {
        return TelemetryValues::GetValueFromList(list, type);
    }
    // The length along `input` from its first point to the start of the last segment whose
    // direction stays within `maxDiff` degrees of the first segment's.
    static float FindFlatSurfaceLength(const std::vector<glm::vec2>& input, float maxDiff);
    // The landing profile's descent angle at `dist` along it (positive downhill); FailedAngle, and an
    // error line, beyond its end.
    static float TryGetAngleOf(float dist, const SlopeData& SD);
    void PrintTelemetry() const;
};
