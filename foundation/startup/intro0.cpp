/*
 * Sets the splash label, then on the first update asks the persistent extension object to load the
 * next scene after a frame delay. If that object cannot be found, the scene is loaded right away.
 */
#include "foundation/startup/intro0.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/startup/canvas_init_manager.h"
#include "foundation/timing/extensions.h"

void Intro0::Start() { CanvasInitManager::SetMain("LOADING:.."); }

void Intro0::Update() {
    if (called) return;
    // Set before the work, so that updates during the delay do not schedule the load again.
    called = true;
    GameObject* holder = GameObject::Find(Extensions::ObjectName);
    Extensions* ext = holder ? holder->GetComponent<Extensions>() : nullptr;
    if (!ext) {
        Log::Error("CANNOT FIND ExtensionObject");
        SceneManager::LoadScene(ScenesNumeration::Intro1);
        return;
    }
    ext->ActionDelayedFrame([] { SceneManager::LoadScene(ScenesNumeration::Intro1); }, FramesBeforeNextScene);
}
