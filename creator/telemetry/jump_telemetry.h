// JumpTelemetry: the creator's figures of the test jumps in the air: the greatest height above the
// ground and the landing impacts. Fed by the jumper through Telemetry while a venue is edited.
#pragma once

#include "creator/telemetry/telemetry_values.h"

#include <vector>

struct JumpTelemetry {
    float flightHeightMax = 0;
    // flightHeightMax when it last refreshed the windows.
    float flightHeightMaxLastUpdate = 0;
    std::vector<float> landingImpacts;
    float landingImpactAvg = -TelemetryValues::Missing;
    float landingImpactMin = TelemetryValues::Missing;
    float landingImpactMax = -TelemetryValues::Missing;
    float landingAngle = 0;
    // The greatest height of each landed jump, so that the window can show the lowest of them; and
    // that of the jump in the air now.
    std::vector<float> jumpFlightHeights;
    float currentJumpFlightHeight = 0;

    // A rising flight refreshes the windows at most once per half metre gained.
    void UpdateTelemetry(float _flightHeight);
    void UpdateTelemetryOnLanding(float _impact, float _angle);
};
