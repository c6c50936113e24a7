// DisableAfterPress: a button that can be pressed once (a results screen's "next"), until the
// screen enables it again with ReEnable.
#pragma once

#include "engine/core/component.h"

class DisableAfterPress : public Component {
public:
    // Binds the own button's click to DisableButton, as a template would.
    void Awake() override;
    void DisableButton();
    void ReEnable();
};
