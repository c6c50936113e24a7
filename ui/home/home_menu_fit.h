// HomeMenuFit: lays the home menu out again when the screen turns between portrait and landscape.
// The menu's sizes follow the orientation it was built for, so it is built anew with the panel and
// the server's tiles it had; its open tab and pages are stored, so the player finds the menu where
// it was.
#pragma once

#include "engine/core/component.h"
#include "foundation/games/gmsd.h"
#include "ui/home/home_menu.h"

#include <optional>
#include <vector>

class HomeMenuFit : public Component {
public:
    bool builtLandscape = false;
    HomeMenu::Panel panel;
    // As HomeTiles last filled the menu.
    std::optional<std::vector<GMSD>> tiles;

    void Update() override;
};
