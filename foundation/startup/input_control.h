// InputControl: the persistent input object. The first one registers itself and survives scene
// changes; a later copy destroys its own object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

class InputControl : public Component {
public:
    bool lastWasHome = false;
    bool newLoad = false;

    static InputControl* Instance() { return instance.Get(); }
    void Awake() override;

    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

private:
    static inline Ref<InputControl> instance;
};
