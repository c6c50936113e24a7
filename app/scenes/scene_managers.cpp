#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "foundation/games/game_loop.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/startup/initial_loader.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/gestures_control.h"
#include "ui/widgets/timer.h"

GameObject* BuildManagers(Scene&) {
    GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
    // The services come first: the scene controller and the scenes' own parts use them.
    manager->AddComponent<InitialLoader>();
    manager->AddComponent<DialogManager>();
    manager->AddComponent<ManageLevel>();
    // The back key's exit window.
    manager->AddComponent<Timer>();
    manager->AddComponent<GesturesControl>();
    GameObject::Create(GameLoop::ObjectName)->AddComponent<GameLoop>();
    return manager;
}
