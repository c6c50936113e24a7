#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/cameras/complete_camera_controller.h"

// The venue builder builds the current game's venue and then starts the competition on it.
void BuildPlayScene(Scene& scene) {
    BuildManagers(scene);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->AddComponent<CompleteCameraController>();
    GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
}
