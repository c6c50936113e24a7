#include "app/scenes/scene_builders.h"

#include "app/scenes/play_atmosphere.h"

#include "engine/core/game_object.h"
#include "hill/venue/venue_hooks.h"
#include "jumper/control/player_jumper.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/sound/jump_sound.h"
#include "terrain/maps/venue_terrain.h"

void InstallVenueHooks() {
    VenueHooks& hooks = VenueHooks::Current();
    hooks.buildTerrain = VenueTerrain::Build;
    hooks.skyChosen = [](glm::vec4 sky) { CompleteCameraController::CamBackgroundPass(sky, false); };
    hooks.createPlayer = [](const JumpHill& hill) {
        GameObject* jumper = PlayerJumper::Create(hill);
        if (jumper) {
            JumpSound::Add(*jumper, hill);
            PlayAtmosphere::Add(*jumper);
        }
        return jumper;
    };
}
