/*
 * Registers the first instance and destroys later copies; an instance already marked for
 * destruction does not count and is replaced.
 */
#include "foundation/startup/input_control.h"

#include "engine/core/game_object.h"

void InputControl::Awake() {
    if (InputControl* live = instance.Get(); live && live != this && !live->IsDestroyRequested()) {
        Destroy(&GetGameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(&GetGameObject());
}

void InputControl::Reset() { instance = {}; }
