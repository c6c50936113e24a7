// HomeMenuFit: lays the home menu out again when the screen turns between portrait and landscape.
// The menu's sizes follow the orientation it was built for, so it is built anew; its open tab and
// pages are stored, so the player finds the menu where it was.
#pragma once

#include "engine/core/component.h"
#include "ui/home/home_menu.h"

class HomeMenuFit : public Component {
public:
    bool builtLandscape = false;
    HomeMenu::Panel panel;

    void Update() override;
};
