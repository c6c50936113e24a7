// Area presentation/themes: the screens' colour theme.
// ThemeController: the colour theme of the screens. So far only the background colour the fader
// draws in, as packed RGBA (red in the lowest byte, alpha in the highest): opaque black.
#pragma once

#include <cstdint>

class ThemeController {
public:
    static uint32_t GetBackgroundColor() { return 0xFF000000u; }
};
