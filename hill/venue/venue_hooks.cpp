#include "hill/venue/venue_hooks.h"

namespace {

VenueHooks BareHills() {
    VenueHooks hooks;
    hooks.buildTerrain = [](GameObject&, InitializationPhase) {};
    hooks.skyChosen = [](glm::vec4) {};
    hooks.createPlayer = [](const JumpHill&) -> GameObject* { return nullptr; };
    return hooks;
}

} // namespace

VenueHooks& VenueHooks::Current() {
    static VenueHooks hooks = BareHills();
    return hooks;
}

void VenueHooks::Reset() { Current() = BareHills(); }
