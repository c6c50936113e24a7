/*
 * Connects venue building to the terrain, camera, jumper and sound code by filling the slots of
 * the current `VenueHooks` and registering the terrain generator's template. The slots are called
 * later, so they must be filled before a venue is built. A created player gets its model, sound,
 * atmosphere, hint callback and display parts in one pass before it is handed back to the caller.
 */
#include "app/scenes/scene_builders.h"

#include "app/scenes/play_atmosphere.h"
#include "app/scenes/play_hud.h"

#include "competition/control/opponents_data.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "foundation/scenes/object_resource.h"
#include "hill/records/background.h"
#include "hill/venue/venue_hooks.h"
#include "jumper/control/movement_control.h"
#include "jumper/control/player_jumper.h"
#include "jumper/model/jumper_model.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/parallax/parallax_controller.h"
#include "presentation/parallax/parallax_presets.h"
#include "presentation/sound/jump_sound.h"
#include "terrain/forest/forest_generator.h"
#include "terrain/forest/free_objects_generator.h"
#include "terrain/maps/height_map_generator.h"
#include "terrain/maps/terrain_look.h"
#include "terrain/maps/terrain_map_generator.h"
#include "terrain/maps/venue_terrain.h"
#include "ui/tutorial/hints_manager.h"

namespace {

// The terrain generator the venue builder makes when a venue shows terrain.
GameObject* BuildTerrainGenerator(GameObject* parent) {
    // The object's name comes from the same `ObjectToLoad` value as the path its template is
    // registered under.
    GameObject* object = GameObject::Create(ObjectResource::GetPrefabName(ObjectToLoad::TERRAIN_GENERATOR), parent);
    auto* generator = object->AddComponent<TerrainMapGenerator>();
    generator->terrainColourGradient = Gradient(TerrainLook::reliefLow, TerrainLook::reliefHigh);
    generator->waterColour = TerrainLook::water;
    generator->objectViewRange = TerrainLook::objectViewRange;
    object->AddComponent<HeightMapGenerator>();
    object->AddComponent<ForestGenerator>()->slopeThreshold = TerrainLook::forestSlopeThreshold;
    object->AddComponent<FreeObjectsGenerator>();
    return object;
}

}  // namespace

void InstallVenueHooks() {
    // A venue asking for a random look takes a preset drawn among all of them.
    Background::RandomPresetColors = [] {
        return ParallaxController::ConvertArray(ParallaxPresets::Get(ParallaxPresets::GetCount()).Colors());
    };
    // Taken by reference, as the assignments below must reach the shared hooks and not a copy.
    VenueHooks& hooks = VenueHooks::Current();
    hooks.buildTerrain = VenueTerrain::Build;
    Templates::Register(ObjectResource::GetPrefabPath(ObjectToLoad::TERRAIN_GENERATOR), BuildTerrainGenerator);
    hooks.skyChosen = [](glm::vec4 sky) { CompleteCameraController::CamBackgroundPass(sky, false); };
    hooks.createPlayer = [](const JumpHill& hill) {
        GameObject* jumper = PlayerJumper::Create(hill);
        // `Create` may give no jumper; the parts are then skipped and null goes back to the
        // caller, which has to expect it.
        if (jumper) {
            JumperModel::Add(*jumper, OpponentsData::GetColorSet());
            JumpSound::Add(*jumper, hill);
            PlayAtmosphere::Add(*jumper);
            // Advice on a weak take-off swipe goes to the hint line.
            if (auto* control = jumper->GetComponentInChildren<MovementControl>())
                control->showHint = [](std::string_view message) {
                    // The hint line is looked up for each message rather than held, so a message
                    // is dropped when no hint line is present.
                    if (HintsManager* hints = HintsManager::Find()) hints->ShowTxtMessageToUser(message, 1, 64);
                };
            PlayHud::Add(*jumper);
        }
        return jumper;
    };
}
