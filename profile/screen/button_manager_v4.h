// Area profile/screen: the profile screen: its tabs and title, skill rows and level-ups, player type, nation, name and description, and the window content it is built as.
// ButtonManagerv4: the button that closes the outfit colour palette "PickColorPalette".
#pragma once

#include "engine/core/component.h"

class ButtonManagerv4 : public Component {
public:
    static constexpr const char* PaletteName = "PickColorPalette";

    void Start() override;
    void ClosePicker();
};
