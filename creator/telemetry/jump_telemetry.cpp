/*
 * Tracks flight height while a jumper is in the air and closes the jump's entry on landing. Height
 * reports may come often, so a window refresh depends on how far the record has risen.
 */
#include "creator/telemetry/jump_telemetry.h"

#include "creator/telemetry/telemetry_helper.h"

#include <algorithm>

namespace {

constexpr float RefreshStep = 0.5f;

}  // namespace

void JumpTelemetry::UpdateTelemetry(float _flightHeight) {
    // Comes before the early returns, because a jump below the record still needs its own peak.
    currentJumpFlightHeight = std::max(currentJumpFlightHeight, _flightHeight);
    if (_flightHeight <= flightHeightMax) return;
    flightHeightMax = _flightHeight;
    // After a refresh at 3.0 m, a record of 3.4 m is stored without a refresh and 3.6 m triggers
    // one.
    if (flightHeightMax <= flightHeightMaxLastUpdate + RefreshStep) return;
    TelemetryHelper::UpdateAllWindows();
    flightHeightMaxLastUpdate = flightHeightMax;
}

void JumpTelemetry::UpdateTelemetryOnLanding(float _impact, float _angle) {
    TelemetryValues::Add(landingImpacts, _impact, landingImpactMin, landingImpactMax, landingImpactAvg);
    landingAngle = _angle;
    jumpFlightHeights.push_back(currentJumpFlightHeight);
    currentJumpFlightHeight = 0;
}
