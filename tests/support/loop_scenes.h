// Scenes that hold only what the competition loop needs: the scene controller with its dialogs on
// "_Manager" and the loop on "ManagerHelper"; the persistent delayed-action service; and a fixture
// that moves between such scenes. The game loop and tournament tests walk whole games through
// them without building venues.
#pragma once

#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/timing/extensions.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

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

// A headless engine over a store, with the moves between loop scenes and the current game's match.
class LoopSceneTest : public EngineStoreTest {
protected:
    void LoadScene(int scene) {
        SceneManager::LoadScene(scene);
        engine->RunFrame();
        ASSERT_EQ(SceneManager::GetActiveScene().BuildIndex(), scene);
    }
    void RunUntilScene(int scene) {
        EXPECT_TRUE(engine->RunUntil([scene] { return SceneManager::GetActiveScene().BuildIndex() == scene; }, 600))
            << scene;
    }
    static MatchModel& Match() { return *GameModeManager::GameModel->match; }
    static GameLoop& Loop() { return *GameObject::Find(GameLoop::ObjectName)->GetComponent<GameLoop>(); }
};
