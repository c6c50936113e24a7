// ObjectResource: the registry of shared templates (dialog canvas, scores manager, hill, jumper,
// loading screen, ...) created on demand. Every instance is named with its template name, and
// the last instance of each is remembered.
#pragma once

#include "engine/core/object.h"
#include "foundation/scenes/object_to_load.h"

#include <functional>
#include <string>

class GameObject;

class ObjectResource {
public:
    static std::string GetPrefabName(ObjectToLoad loadIt);
    // Resource folder + template name, the path the template is registered under.
    static std::string GetPrefabPath(ObjectToLoad loadIt);
    // Null (logged) when the template is not registered.
    static GameObject* Instantiate(ObjectToLoad instantiateIt);
    // The remembered instance, created when there is none or it was destroyed.
    static GameObject* GetInstance(ObjectToLoad it);
    // The creator's telemetry in a pop-up window; the creator, which lies above, installs the
    // opener, and elsewhere the call does nothing.
    static void OpenTelemetryWindow();
    static inline std::function<void()> telemetryWindowOpener;
    // Forgets the remembered instances and the opener; the process-state reset calls it.
    static void Reset();
};
