/*
 * Fills a static cache of scene objects in one pass and hands them out by kind. GetGameObject runs
 * that pass first, while the header's Get reads the cache as it stands, so callers of Get depend
 * on an earlier Find. Order inside the pass matters: the jumper comes first, its parent is taken
 * from it, and the body is searched under that parent.
 */
#include "foundation/scenes/finder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/games/game_loop.h"
#include "foundation/scenes/object_resource.h"
#include "foundation/timing/extensions.h"
#include "jumper/physics/jumper_object_names.h"

namespace {

bool Missing(const Ref<GameObject>& ref) { return !ref.Get() || ref->IsDestroyRequested(); }

}  // namespace

void Finder::Find() {
    if (Missing(skoczek)) skoczek = GameObject::Find(JumperObjectNames::Control);
    // A new holder also empties SC, so Get searches under the new parent instead of returning the
    // old jumper's controller.
    if (Missing(jumperHolder) && skoczek.Get()) {
        jumperHolder = skoczek->Parent();
        SC = {};
    }
    if (Missing(sjrbP))
        if (GameObject* holder = jumperHolder.Get()) sjrbP = holder->FindChild(JumperObjectNames::Body);
    if (Missing(SM)) {
        // Created only while the game loop object is present; otherwise SM stays empty and the
        // next pass tries again.
        SM = GameObject::Find("ScoresManager");
        if (!SM.Get() && GameObject::Find(GameLoop::ObjectName))
            SM = ObjectResource::Instantiate(ObjectToLoad::SCORES_MANAGER);
    }
    if (Missing(MC))
        if (GameObject* chat = GameObject::Find("CanvasChatGame"))
            MC = chat->FindChild("Chat/Scroll View/Viewport/Content");
    if (Missing(EXT)) {
        EXT = GameObject::Find(Extensions::ObjectName);
        if (!EXT.Get()) Log::Error("CANNOT FIND ExtensionObject");
    }
}

GameObject* Finder::GetGameObject(Object type) {
    Find();
    switch (type) {
    case Object::SCORES_MANAGER: return SM.Get();
    case Object::SKOCZEK: return skoczek.Get();
    case Object::SJRB_PLAYER: return sjrbP.Get();
    case Object::MINI_CHAT: return MC.Get();
    case Object::EXT: return EXT.Get();
    case Object::SIMULATION_CONTROLLER:
        Log::Error("ERROR FINDER - OBJECT NOT FOUND: SIMULATION_CONTROLLER");
        return GameObject::Create("New Game Object");
    case Object::THEME_CONTROLLER:
        Log::Error("ERROR FINDER - OBJECT NOT FOUND: THEME_CONTROLLER");
        return GameObject::Create("New Game Object");
    }
    return nullptr;
}

void Finder::LogGetError() { Log::Error("ERROR FINDER"); }

void Finder::Reset() {
    skoczek = {};
    jumperHolder = {};
    SC = {};
    sjrbP = {};
    SM = {};
    MC = {};
    EXT = {};
}
