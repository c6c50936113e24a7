// HomeMenuFit: lays the home menu out again when the screen turns between portrait and landscape.
// The menu's sizes follow the orientation it was built for, so it is built anew; its open tab and
// pages are stored, so the player finds the menu where it was.
#pragma once

#include "engine/core/component.h"

class HomeMenuFit : public Component {
public:
    bool builtLandscape = false;

    void Update() override;
};
