/*
 * Holds the one process-wide set of venue hooks and the bare-hill defaults it starts with and
 * returns to.
 */
#include "hill/venue/venue_hooks.h"

namespace {

VenueHooks BareHills() {
    // The two distance-to-beat hooks stay empty, and calling an empty std::function throws.
    VenueHooks hooks;
    hooks.buildTerrain = [](GameObject&, InitializationPhase) {};
    hooks.skyChosen = [](glm::vec4) {};
    hooks.createPlayer = [](const JumpHill&) -> GameObject* { return nullptr; };
    hooks.creatorBuilt = [](bool) {};
    hooks.creatorBuildsAllHills = [] { return true; };
    hooks.creatorBuildsTerrain = [] { return false; };
    return hooks;
}

VenueHooks hooks = BareHills();

}  // namespace

VenueHooks& VenueHooks::Current() { return hooks; }

void VenueHooks::Reset() { hooks = BareHills(); }
