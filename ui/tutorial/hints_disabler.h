// Area ui/tutorial: the tutorial jump's instructions, the flight and take-off tips, the hint line and its switch.
// HintsDisabler: the control that switches the hints off for good: the line on screen goes and
// "HINTS_ON" is stored as 0, which every hint honours.
#pragma once

#include "engine/core/component.h"

class HintsDisabler : public Component {
public:
    static void DisableHints();
};
