// SwitchTextLevel: a label of the overall owned level ("7/12") when its parent is named
// "OVERALL"; written when it starts and whenever an owned level changes.
#pragma once

#include "engine/core/component.h"

class SwitchTextLevel : public Component {
public:
    static constexpr const char* OverallParent = "OVERALL";

    void Start() override { SetTextFunction(); }
    void SetTextFunction();
    // Makes the button of the scene object named as this label's object interactable.
    void SwitchTextFunction();
};
