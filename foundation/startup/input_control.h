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

private:
    static inline Ref<InputControl> instance;
};
