#include "app/scenes/scene_builders.h"

#include "competition/control/opponents_data.h"
#include "engine/core/game_object.h"
#include "hill/venue/venue_hooks.h"
#include "jumper/control/player_jumper.h"
#include "jumper/model/jumper_model.h"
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
            JumperModel::Add(*jumper, OpponentsData::GetColorSet());
            JumpSound::Add(*jumper, hill);
        }
        return jumper;
    };
}
