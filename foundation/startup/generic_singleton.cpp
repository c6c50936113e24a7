#include "foundation/startup/generic_singleton.h"

#include "engine/core/log.h"

void DestroySteam::Awake() {
    GameObject& root = RootOf(GetGameObject());
    Log::Info("DELETING STEAM OBJECTS " + root.Name());
    Destroy(&root);
}
