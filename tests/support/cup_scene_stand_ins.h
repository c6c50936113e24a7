// What the tests of a cup jump's start and reset stand in for the game: every scene an empty one
// with its level manager and the scene queue, so that scenes load and queued actions run after a
// load, and the dialogs kept as texts instead of drawn.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scene_queue.h"

#include <string>
#include <string_view>
#include <vector>

inline void StandInScenesAndDialogs(std::vector<std::string>& dialogs) {
    for (int scene = 0; scene <= 23; ++scene)
        SceneManager::Register(scene, "Scene" + std::to_string(scene), [](Scene&) {
            GameObject::Create(ManageLevel::ObjectName)->AddComponent<ManageLevel>();
        });
    GameObject::Create("SceneController")->AddComponent<SceneQueue>();
    Dialogs::Serve([&dialogs](std::string_view text, bool, bool) {
        dialogs.emplace_back(text);
        return true;
    });
}
