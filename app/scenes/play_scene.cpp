#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/cameras/camera_preset_keys.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"

// The venue builder builds the current game's venue and then starts the competition on it.
void BuildPlayScene(Scene& scene) {
    BuildManagers(scene);
    CompleteCameraController::Create();
    GameObject* cameraController = GameObject::Create(HillCameraControllerGameplay::ObjectName);
    cameraController->AddComponent<HillCameraControllerGameplay>();
    cameraController->AddComponent<CameraPresetKeys>();
    GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
}
