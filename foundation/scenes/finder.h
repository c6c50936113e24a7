// Finder: the cached lookup of the fixed scene objects (the jumper and its body, the scores
// manager, the in-match chat list, the extension object). A cached object is looked up again
// only once it is missing or destroyed; the scene hooks refresh the cache after every load.
#pragma once

#include "engine/core/object.h"

class GameObject;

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
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

private:
    static inline Ref<GameObject> skoczek;
    static inline Ref<GameObject> sjrbP;
    static inline Ref<GameObject> SM;
    static inline Ref<GameObject> MC;
    static inline Ref<GameObject> EXT;
};
