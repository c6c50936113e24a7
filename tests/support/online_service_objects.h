// The start-up's persistent objects as the online services need them, over scenes without
// content: the scene controller that runs the per-scene hooks, the timers, and (for the wallet)
// "ServerCOM" and "CanvasValidation" made from their templates and named as the start-up's loader
// names them. Header-only, so that the benchmarks build the same world as the tests.
#pragma once

#include "app/scenes/scene_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/timing/timers.h"
#include "online/sync/synchronization.h"

#include <string>

// Every scene up to the custom tournaments' without content, the scene controller and the timers.
inline void MakeEmptyScenesWithTheirController() {
    for (int scene = 0; scene <= ScenesNumeration::TCConfigScene; ++scene)
        SceneManager::Register(scene, "Scene" + std::to_string(scene), [](Scene&) {});
    GameObject::Create("SceneController")->AddComponent<SceneQueue>();
    GameObject::Create(Timers::ObjectName)->AddComponent<Timers>();
}

// "ServerCOM" with the client alone, kept over scene loads as the start-up keeps it.
inline Synchronization* MakeServerCom() {
    GameObject* serverCom = GameObject::Create(Synchronization::ObjectName);
    DontDestroyOnLoad(serverCom);
    return serverCom->AddComponent<Synchronization>();
}

// The above, "ServerCOM" and "CanvasValidation" from their templates, and the online services
// installed as the game installs them.
inline void MakeTheWalletsObjects() {
    MakeEmptyScenesWithTheirController();
    RegisterPersistentTemplates();
    for (const char* path : {"Required/ServerCOM", "Required/CanvasValidation"}) {
        GameObject* made = Templates::Instantiate(path);
        made->SetName(made->Name().substr(0, made->Name().find("(Clone)")));
        DontDestroyOnLoad(made);
    }
    InstallOnlineServices();
}
