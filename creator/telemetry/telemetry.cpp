#include "creator/telemetry/telemetry.h"

#include "jumper/physics/jump_telemetry_hooks.h"

void Telemetry::Turn(bool isOn) {
    enabled = isOn;
    telemetry = ConstructionTelemetry();
}

void Telemetry::VenueBuilt(GameMode mode, const HillData* currentHill, const InRunData* IRD, const SlopeData* SD) {
    if (mode != GameMode::CREATOR_MODE) return Turn(false);
    if (!currentHill || !IRD || !SD) return;
    Turn(true);
    telemetry.HT.UpdateTelemetry(*currentHill, *IRD, *SD);
}

void Telemetry::Install() {
    JumpTelemetryHooks& hooks = JumpTelemetryHooks::Current();
    hooks.takeOff = [](float speedKmH) {
        if (enabled) telemetry.HT.UpdateTelemetryOnTakeoff(speedKmH);
    };
    hooks.flight = [](float height) {
        if (enabled) telemetry.JT.UpdateTelemetry(height);
    };
    // In this order, so that the refresh of the last update shows all three.
    hooks.touchdown = [](const JumpTouchdown& landed) {
        if (!enabled) return;
        telemetry.HT.UpdateTelemetryOnLanding(landed.speedKmH, 0);
        telemetry.JT.UpdateTelemetryOnLanding(landed.impulseSum, 0);
        telemetry.HT.UpdateAsLast(landed.inrunTime, landed.flightTime, landed.impulseSum, landed.distance);
    };
}

void Telemetry::Reset() {
    enabled = false;
    telemetry = ConstructionTelemetry();
}
