// Telemetry: the switch and the record of the creator's telemetry. The venue loader turns it on at
// the end of every build of a venue edited in the creator (a fresh record each time) and off in
// every other game mode; the jumper's reports, once installed, count only while it is on.
#pragma once

#include "creator/telemetry/construction_telemetry.h"
#include "foundation/games/game_mode.h"

struct HillData;
struct InRunData;
struct SlopeData;

class Telemetry {
public:
    static inline bool enabled = false;
    static inline ConstructionTelemetry telemetry;

    // Switches it and starts a new record, on or off.
    static void Turn(bool isOn);
    static bool isOn() { return enabled; }

    // The venue loader's call at the end of every build, with the current hill and the in-run and
    // landing-profile data its colliders were built from. In the creator without a current hill
    // nothing changes.
    static void VenueBuilt(GameMode mode, const HillData* currentHill, const InRunData* IRD, const SlopeData* SD);

    // The same for the venue just built in the scene, on the hill the creator edits.
    static void CreatorVenueBuilt();

    // The jumper reports its take-offs, flights and touchdowns here from now on; they count while
    // the record is on and the game is in the creator.
    static void Install();

    // Off with an empty record, as at program start.
    static void Reset();
};
