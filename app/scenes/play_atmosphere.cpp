/*
 * Builds the look around one jumper and then lets that jumper's state changes drive it. Add makes
 * the trails, the background and the meter before it registers its listener, because the listener
 * captures all three. Background and meter can be null, so the listener tests its handles at every
 * change. The current hill complex and the gameplay camera have to exist when Add runs, or the
 * scene goes without the part that needs them.
 */
#include "app/scenes/play_atmosphere.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/venue/current_game.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/graphics/fps_controller.h"
#include "presentation/graphics/graphics_management.h"
#include "presentation/parallax/parallax_system.h"
#include "presentation/weather/trails_manager_v2.h"
#include "presentation/weather/weather_control_v4.h"
#include "terrain/maps/terrain_map_generator.h"
#include "ui/hud/canvas_manager.h"

namespace {

bool IsTraining() {
    const ::GameModel* game = CurrentGame::Get();
    return game && game->gameType == GameMode::TRAINING;
}

// Returns null without a hill complex or with the parallax off; the gate's background reset is
// then skipped.
Ref<ParallaxSystem> AddParallax() {
    if (!HillOpened::current_complex) return nullptr;
    if (!HillComplexManager::parallaxEnabled) {
        // A venue in its own land shows its ground behind the canvas, not a painted sky.
        if (CanvasManager* canvas = CanvasManager::Find())
            canvas->SetCanvasConstrast(TerrainMapGenerator::GroundColour(HillOpened::current_complex->terrain));
        return nullptr;
    }
    // The callback is set before InitParallax, so a background chosen during that call would reach
    // the canvas too.
    ParallaxSystem* parallax = ParallaxSystem::Build();
    // The texts of the canvas around the jump stay readable against the sky drawn for it.
    if (ParallaxController* normal = parallax->Normal())
        normal->backgroundChosen = [](glm::vec4 sky) {
            if (CanvasManager* canvas = CanvasManager::Find()) canvas->SetCanvasConstrast(sky);
        };
    parallax->InitParallax(HillOpened::current_complex->background, IsTraining());
    // The camera may have taken its preset before the background was built.
    const CompleteCameraController* rig = CompleteCameraController::Find();
    parallax->EnableParallaxOnSide(rig ? rig->ParallaxSideNow() : ParallaxSide::LEFT);
    CompleteCameraController::CamBackgroundPass(parallax->GetBackgroundColor(), false);
    return parallax;
}

// Null when the holder, its controller or the camera is missing. A meter already on the camera is
// reused, so a second call adds no duplicate.
Ref<FPSController> AddFrameRateMeter() {
    GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
    auto* rig = holder ? holder->GetComponent<CompleteCameraController>() : nullptr;
    Camera* camera = rig ? rig->GetCamera() : nullptr;
    if (!camera) return nullptr;
    if (auto* existing = camera->GetGameObject().GetComponent<FPSController>()) return existing;
    return camera->GetGameObject().AddComponent<FPSController>();
}

}  // namespace

namespace PlayAtmosphere {

void Add(GameObject& jumper) {
    jumper.AddComponent<IgnoreShadowDisabling>();
    Ref<TrailsManagerv2> trails = TrailsManagerv2::Build();
    Ref<ParallaxSystem> parallax = AddParallax();
    Ref<FPSController> meter = AddFrameRateMeter();

    GameObject* body = jumper.FindChild(JumperObjectNames::Body);
    auto* states = body ? body->GetComponent<StateManager>() : nullptr;
    // Without a state manager the parts built above stay in the scene, but no state change reaches
    // them.
    if (!states) return;
    Ref<StateManager> heard = states;
    // Both flags are ignored, so these steps run on every report, even one that repeats the same
    // state.
    states->AddStateListener([heard, trails, parallax, meter](State state, bool, bool) {
        GraphicsManagement::TurnShadows(state);
        // Looked up at each change instead of captured, so a weather object made or replaced later
        // is still found.
        if (GameObject* weather = HillComplexManager::weatherObject.Get())
            if (auto* control = weather->GetComponent<WeatherControlv4>()) control->SwitchParticles(state);
        if (trails && heard) trails->SwitchTrails(state, heard->Landing);
        if (parallax && state == State::STATE_GATE) parallax->ResetBackground();
        if (meter && state == State::STATE_ENDED) meter->SaveFramerate();
    });
}

}  // namespace PlayAtmosphere
