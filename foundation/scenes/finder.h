// Finder: the cached lookup of the fixed scene objects (the jumper and its body, the jumper's
// simulation controller, the scores manager, the in-match chat list, the extension object). A
// cached object is looked up again only once it is missing or destroyed; the scene hooks refresh
// the cache after every load.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

class Finder {
public:
    enum class Object {
        SIMULATION_CONTROLLER = 0,
        SCORES_MANAGER = 1,
        SKOCZEK = 2,
        SJRB_PLAYER = 3,
        THEME_CONTROLLER = 4,
        MINI_CHAT = 5,
        EXT = 6
    };

    static void Find();
    // Refreshes the cache first. SIMULATION_CONTROLLER and THEME_CONTROLLER are not objects of
    // the cache: they log "ERROR FINDER - OBJECT NOT FOUND: " + the name and give a new empty object.
    static GameObject* GetGameObject(Object type);
    // The simulation controller beside the player's jumper, of the class the jumper subsystem
    // gives as Controller; null while there is none. Any other kind logs "ERROR FINDER". Reads
    // what Find last found, without refreshing it.
    template <typename Controller>
    static Controller* Get(Object type) {
        if (type != Object::SIMULATION_CONTROLLER) {
            LogGetError();
            return nullptr;
        }
        if (!SC.Get() || SC->IsDestroyRequested())
            if (GameObject* holder = jumperHolder.Get()) SC = holder->GetComponentInChildren<Controller>();
        return static_cast<Controller*>(SC.Get());
    }
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

private:
    static void LogGetError();

    static inline Ref<GameObject> skoczek;
    // The jumper's parent, which holds the simulation controller among its descendants.
    static inline Ref<GameObject> jumperHolder;
    static inline Ref<Component> SC;
    static inline Ref<GameObject> sjrbP;
    static inline Ref<GameObject> SM;
    static inline Ref<GameObject> MC;
    static inline Ref<GameObject> EXT;
};
