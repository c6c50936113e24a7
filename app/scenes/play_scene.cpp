#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "hill/hill_complex_manager.h"

// The venue builder builds the current game's venue and then starts the competition on it.
void BuildPlayScene(Scene& scene) {
    BuildManagers(scene);
    GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
}
