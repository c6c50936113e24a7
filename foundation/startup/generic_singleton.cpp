/*
 * Logs and then destroys the root of the component's object tree.
 */
#include "foundation/startup/generic_singleton.h"

#include "engine/core/log.h"

void DestroySteam::Awake() {
    GameObject& root = GetGameObject().Root();
    Log::Info("DELETING STEAM OBJECTS " + root.Name());
    Destroy(&root);
}
