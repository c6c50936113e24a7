// InitialLoader: in every scene, creates the persistent service objects that do not exist yet
// from the fixed table of (kind, template path, enabled, scene). The walk stops at the first
// disabled entry, so the kinds after it exist only where a scene holds one of its own.
#pragma once

#include "engine/core/component.h"
#include "foundation/startup/initial_loader_object.h"

#include <map>
#include <string>

class InitialLoader : public Component {
public:
    struct Entry {
        std::string path;
        bool enabled = true;
        int scene = 0;  // 0 = every scene
    };
    static const std::map<InitialLoaderObject::Type, Entry>& pathsAndData();

    void Awake() override;

    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

private:
    static inline bool catalogueLoaded = false;
};
