// Scenes that hold only what the competition loop needs: the scene controller with its dialogs on
// "_Manager" and the loop on "ManagerHelper"; and the persistent delayed-action service. The game
// loop and tournament tests walk whole games through them without building venues.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_loop.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/timing/extensions.h"
#include "ui/dialogs/dialog_manager.h"

#include <initializer_list>
#include <string>

inline void RegisterLoopScenes(std::initializer_list<int> scenes) {
    for (int scene : scenes)
        SceneManager::Register(scene, "Scene" + std::to_string(scene), [](Scene&) {
            GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
            manager->AddComponent<DialogManager>();
            manager->AddComponent<ManageLevel>();
            GameObject::Create(GameLoop::ObjectName)->AddComponent<GameLoop>();
        });
}

// The "ExtensionObject" that survives the scene changes, as the start-up chain leaves it.
inline Extensions& CreatePersistentExtensions() {
    GameObject* ext = GameObject::Create(Extensions::ObjectName);
    Extensions* extensions = ext->AddComponent<Extensions>();
    DontDestroyOnLoad(ext);
    return *extensions;
}
