// RepeatingFunctions: re-applies the stored screen orientation every 3 s (first after 1 s), so
// the display follows the setting while the game runs.
#pragma once

#include "engine/core/component.h"

class RepeatingFunctions : public Component {
public:
    void Start() override;
};
