/*
 * Switches recording on and off and routes the jumper's hooks into the shared record. A venue
 * build starts the record and fills in the hill; the hooks then add jumps while Recording holds.
 */
#include "creator/telemetry/telemetry.h"

#include "engine/core/game_object.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/create_collider_slope.h"
#include "hill/build/hill_properties.h"
#include "jumper/physics/jump_telemetry_hooks.h"

namespace {

GameMode CurrentMode() { return GameModeManager::GameModel ? GameModeManager::GameModel->gameType : GameMode::NONE; }

// A record left on by the creator stays silent once the game has moved on to another mode.
bool Recording() { return Telemetry::enabled && CurrentMode() == GameMode::CREATOR_MODE; }

}  // namespace

void Telemetry::Turn(bool isOn) {
    enabled = isOn;
    telemetry = ConstructionTelemetry();
}

void Telemetry::VenueBuilt(GameMode mode, const HillData* currentHill, const InRunData* IRD, const SlopeData* SD) {
    if (mode != GameMode::CREATOR_MODE) return Turn(false);
    // Incomplete data leaves both the switch and the current record as they were.
    if (!currentHill || !IRD || !SD) return;
    // Turn replaces the record, so it has to come before the hill's figures are written.
    Turn(true);
    telemetry.HT.UpdateTelemetry(*currentHill, *IRD, *SD);
}

void Telemetry::CreatorVenueBuilt() {
    for (HillProperties* hill : GameObject::FindObjectsOfType<HillProperties>()) {
        // Skips hills not marked for play and those without both colliders; the first complete one
        // is used.
        CreateCollider* colliders = hill->Is_HID_to_play ? hill->CC.Get() : nullptr;
        if (!colliders || !colliders->InRun() || !colliders->Slope()) continue;
        return VenueBuilt(CurrentMode(), &hill->HD, &colliders->InRun()->IRD, &colliders->Slope()->SD());
    }
    // Still called without a hill, so that a mode other than the creator's switches the record
    // off.
    VenueBuilt(CurrentMode(), nullptr, nullptr, nullptr);
}

void Telemetry::Install() {
    JumpTelemetryHooks& hooks = JumpTelemetryHooks::Current();
    // The handlers capture nothing and work on the static record, so a new record needs no new
    // installation.
    hooks.takeOff = [](float speedKmH) {
        if (Recording()) telemetry.HT.UpdateTelemetryOnTakeoff(speedKmH);
    };
    hooks.flight = [](float height) {
        if (Recording()) telemetry.JT.UpdateTelemetry(height);
    };
    // In this order, so that the refresh of the last update shows all three.
    hooks.touchdown = [](const JumpTouchdown& landed) {
        if (!Recording()) return;
        telemetry.HT.UpdateTelemetryOnLanding(landed.speedKmH, 0);
        telemetry.JT.UpdateTelemetryOnLanding(landed.impulseSum, 0);
        telemetry.HT.UpdateAsLast(landed.inrunTime, landed.flightTime, landed.impulseSum, landed.distance);
    };
}

void Telemetry::Reset() {
    // Installed hooks stay in place and are silenced by this flag.
    enabled = false;
    telemetry = ConstructionTelemetry();
}
